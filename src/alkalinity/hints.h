/*
 * Supplies the prompts shown to the student, which double as the states of the experiment. A
 * handler tests the current prompt, often through advance(from, to), and replaces it with the
 * next, so a click out of turn usually matches nothing. Because the text itself is the key, two
 * constants with equal text would merge two steps. The views point at string literals, which live
 * as long as the program, so delayed routines can use them after a wait. Some steps are ended by a
 * timer instead of a click.
 */
#pragma once

#include <string_view>

// The student's progress is the text of the hint label, so these are compared whole. In the order of a run.
namespace waterlab::alkalinity::hint {

using Hint = std::string_view;

inline constexpr Hint kPutOnGloves = "实验前先戴上手套";
inline constexpr Hint kNone = "";

// Washing the flask.
inline constexpr Hint kTakeFlask = "拿起锥形瓶";
// GKP_Jia_2 moves on from here by itself, 1.3 s after the flask is clicked.
inline constexpr Hint kTakingFlask = "再次点击锥形瓶拿过来";
inline constexpr Hint kCarryFlaskToSink = "左键点击桌面移动到水池";
inline constexpr Hint kWashFlask = "点击水龙头按钮清洗锥形瓶";
inline constexpr Hint kOpenLowTap = "再次点击水龙头按钮清洗";
inline constexpr Hint kCloseLowTap = "再次点击水龙头按钮关闭";
inline constexpr Hint kRinseFlask = "点击纯水瓶进行清洗";
// putDown leaves this step only while MingZi is "GKP", so the name must still be set when the desk
// is right-clicked.
inline constexpr Hint kPutDownWashedFlask = "右键桌面放到桌子上";

// The pipette and the sample.
inline constexpr Hint kTakePipette = "清洗移液管";
inline constexpr Hint kCarryPipetteToSink = "点击桌面移动到水池清洗";
inline constexpr Hint kWashPipette = "点击高水管按钮清洗";
inline constexpr Hint kOpenHighTap = "再次点击高水管按钮清洗";
inline constexpr Hint kCloseHighTap = "再次点击高水管按钮关闭";
inline constexpr Hint kWashing = "清洗中";
inline constexpr Hint kRinsePipette = "用纯水清洗一遍";
inline constexpr Hint kDipForRinse = "用试剂润洗移液管";
// The click on the bulb does not end this step at once: LiangMiao does so 2.5 s later, when it
// also allows the pipette to be lifted.
inline constexpr Hint kDrawRinsePortion = "点击吸耳球";
inline constexpr Hint kLiftRinsePortion = "右键获取试剂";
inline constexpr Hint kDrainRinsePortion = "点击废液桶倒掉试剂";
inline constexpr Hint kDipForSample = "吸取试剂加入广口瓶";
// Unlike the rinse portion, this step ends as soon as the bulb is clicked; youjian_Boo then keeps
// the pipette in the bottle until the drawing is over.
inline constexpr Hint kDrawSample = "点击吸耳球吸取液体加入到广口瓶";
inline constexpr Hint kDeliverSample = "右键获取加入到广口瓶中";
inline constexpr Hint kWashUsedPipette = "再清洗一下移液管";
inline constexpr Hint kRinseUsedPipette = "用纯水再清洗一下移液管";
inline constexpr Hint kRackPipette = "放回移液管";

// Preparing the burette.
inline constexpr Hint kHoldBurette = "扶住滴定管";
inline constexpr Hint kOpenClamp = "松开滴定管夹";
inline constexpr Hint kTakeBurette = "拿起滴定管";
inline constexpr Hint kCarryBuretteToSink = "清洗滴定管";
inline constexpr Hint kWashBurette = "点击高水管按钮开始清洗";
inline constexpr Hint kOpenAcid = "用HCI试剂清洗";
inline constexpr Hint kAddAcid = "加入HCI试剂";
inline constexpr Hint kApproachBurette = "点击滴定管拉近距离";
inline constexpr Hint kLeaveFilledBurette = "右键退出滴定管视角";
inline constexpr Hint kCapAcid = "盖上盐酸标准溶液的盖子";

// The first end point.
inline constexpr Hint kTakePhenolphthalein = "点击酚酞指示剂";
inline constexpr Hint kPutDownPhenolphthalein = "右键桌面把酚酞放到桌子上";
inline constexpr Hint kTakeFirstDropper = "点击酚酞上的胶头滴管";
inline constexpr Hint kAddPhenolphthalein = "滴入锥形瓶中";
inline constexpr Hint kReturnFirstDropper = "点击酚酞指示剂瓶放回胶头滴管";
// JJH leaves this after 4 s, and stops without touching the hint if it has changed meanwhile.
inline constexpr Hint kTurningRed = "等待试剂变红";
inline constexpr Hint kRedFlaskToStand = "右键滴定台滴定至刚退至无色";
inline constexpr Hint kStartFirstTitration =
    "用盐酸标准溶液滴定至刚退至无色。按照箭头方向转动滴定管旋塞，开始滴定。";
inline constexpr Hint kStopFirstTitration =
    "滴定结束并关闭滴定管开关，取下滴定管读数并在实验数据中记录消耗盐酸体积";
inline constexpr Hint kReadFirstEndPoint = "点击滴定管记录液面刻度";
inline constexpr Hint kLeaveFirstReading = "右键退出观看模式";
inline constexpr Hint kTakeColourlessFlask = "点击锥形瓶停止滴定";
// Leaving this step sets jj_KY, without which clicks on the methyl red are ignored.
inline constexpr Hint kPutDownColourlessFlask = "右键桌面放下锥形瓶";

// The second end point.
inline constexpr Hint kTakeMethylRed = "选择甲基红";
inline constexpr Hint kTakingMethylRed = "再次点击拿起甲基红";
inline constexpr Hint kPutDownMethylRed = "右键桌面放下甲基红";
// jjPingGai takes two waits of 1.5 s, so this stays for about 3 s before the dropper is offered
// for use.
inline constexpr Hint kOpeningMethylRed = "拿起胶头滴管取甲基红";
inline constexpr Hint kDrawMethylRed = "拿起胶头滴管获取甲基红";
inline constexpr Hint kAddMethylRed = "滴入甲基红";
inline constexpr Hint kPutDownSecondDropper = "右键桌面放下胶头滴管";
inline constexpr Hint kTurningYellow = "等待试剂变黄";
inline constexpr Hint kYellowFlaskToStand = "右键单击滴定台将锥形瓶移至滴定管下方准备滴定";
inline constexpr Hint kStartSecondTitration = "用盐酸标准溶液滴定至浅紫色";
inline constexpr Hint kStopSecondTitration = "溶液颜色变为浅紫色后关闭滴定管";
inline constexpr Hint kTakePurpleFlask = "点击锥形瓶完成滴定";
inline constexpr Hint kFlaskToStove = "点击电磁炉进行加热";
inline constexpr Hint kSwitchStoveOn = "点击电磁炉开关";
inline constexpr Hint kSwitchStoveOff = "锥形瓶内液体煮沸后关闭电磁炉";
inline constexpr Hint kBoiledFlaskToStand = "拿起锥形瓶右键滴定台继续滴定";
inline constexpr Hint kStartLastTitration = "继续滴定";
inline constexpr Hint kReadLastEndPoint = "记录第二次滴定盐酸标准溶液";
inline constexpr Hint kLeaveLastReading = "右键退出记录用量";
inline constexpr Hint kStopLastTitration = "关闭滴定管记录用量";

// Tidying up.
inline constexpr Hint kRecord = "记录之后整理用具";
inline constexpr Hint kEmptyFlask = "锥形瓶废液倒进废液桶";
inline constexpr Hint kEmptyingFlask = "清洗锥形瓶";
inline constexpr Hint kWashUsedFlask = "再次清洗锥形瓶";
// One prompt covers both bottles: returnBottle keeps it until the second of them is home, in
// either order, and then sets kFinished.
inline constexpr Hint kTidyUp = "右键放下锥形瓶并把其他物品归放回原位";
inline constexpr Hint kFinished = "本次实验已完成！";

// Side ways, which a run on this bench does not show.
inline constexpr Hint kReturnBurette = "滴定管放回原位";
inline constexpr Hint kBuretteToStand = "放回滴定架";
inline constexpr Hint kDropPhenolphthalein = "右键桌面放下酚酞指示剂";
inline constexpr Hint kDipDropperEarly = "点击甲基红取甲基红";
inline constexpr Hint kAddMethylRedEarly = "甲基红加入到锥形瓶";
inline constexpr Hint kReturnDropperEarly = "右键桌面放回胶头滴管";
// addIndicator passes through this and, if the dropper has been dipped, overwrites it with
// kPutDownSecondDropper within the same call.
inline constexpr Hint kReturnSecondDropper = "右键桌面把胶头滴管放入原位";
inline constexpr Hint kFlaskToStand = "拿起广口瓶右键滴定台";
inline constexpr Hint kTurnStopcock = "旋转滴定开关开始滴定";
inline constexpr Hint kWatchMeniscus = "点击滴定管注意液面刻度";
inline constexpr Hint kLeaveMeniscus = "右键可退出观看模式";

}  // namespace waterlab::alkalinity::hint
