#pragma once

#include "alkalinity/bench_component.h"

namespace waterlab::alkalinity {

// The controller of the total-alkalinity bench, on "Main Camera". It polls the mouse, and its rules move the
// experiment on by the text of the hint. They are spread over files by stage.
class newSX : public BenchComponent {
 public:
  // Set by the scene.
  Ref<Node> XSQ_GameObject;   // 吸耳球: the suction bulb.
  Ref<Node> GKP, GKP1;        // 广口瓶: the flask that is put down, and the one that stands on the desk.
  std::string JJ, JTDG, CHI;  // The hover labels of methyl red, phenolphthalein and the acid.

  bool BOOLZongKaiGuan = true;  // 总开关, "master switch": false while routines lock out left clicks.
  bool QuanJuSX = true;         // 全局, "global": left clicks are dispatched.
  bool YJTS = true;             // 右键提示: right clicks are handled.
  bool DaiShouTao = false;      // 戴手套: the gloves are on.
  std::string MingZi;           // 名字, "name": of the held object; empty for none.
  int DianJi = 0;               // 点击, "clicks" on it: 1 zoomed in, 2 being taken, -1 taken.
  bool PingZIV3_Bool = false;   // 瓶子, "bottle": each left press brings the held object to the hand.
  bool GKPV3 = false;           // The flask follows the hand in every frame.
  Vec3 CameV3{0}, CameV32{0};   // The homes of the camera and of its rig.
  bool Zhongjie = true;         // 终结, "end": the burette is still to be rinsed with acid.

  void ZSgensui_FF();  // 跟随, "follow": brings the held object to the hand once it has been snapped there.
  void camerasHome() const;

 protected:
  void start() override;
  void update() override;

 private:
  // controller.cpp
  void BiaoQian(std::string_view hovered) const;  // 标签: the hover label.
  void dispatch(Node& hit);
  void clickGloves(Node& gloves);
  void clickDesk();

  // holding.cpp
  void GKPFF(const Node& flask);  // Picks the flask up.
  void BoFangAnimator();          // 播放, "play": the hand reaches out.
  void YouJian();                 // 右键, "right button": lets go of the held object.
  void cancelPickUp();
  void liftFilledPipette();
  void putDown(Vec3 point);
  void bringToHand(std::string_view name) const;
  Routine DH_Wan();     // 动画完, "animation over": the hand has the object.
  Routine ieSXTYD();    // 摄像头移动: the camera dollies forward.
  Routine ieTiame();    // Locks for a second.
  Routine GKP_Jia_2();  // The flask is in the hand.
  Routine KSGW23();     // 快速归位, "quickly home": the camera on its rig.

  // right_click.cpp
  void ShuBiao();  // 鼠标, "mouse": the rules for a right click.
  void leaveCloseUps();
  void rightClickDesk(Vec3 point);
  void putDownDropper();
  void rightClickStand();
  void flaskUnderBurette(std::string_view shown, std::string_view hidden, std::string_view next);

  // washing.cpp
  void clickLowTap();
  void clickHighTap();
  void clickWashBottle();
  void clickWasteBin(Node& bin);
  bool holdsPipette() const { return MingZi == "HYG" || MingZi == "HYG2"; }
  void takePipetteFromTap() const;
  Routine SPSGKP();         // 水瓶洗广口瓶: locks while the flask is rinsed.
  Routine jishi();          // 计时, "timing": the pipette is rinsed with pure water,
  Routine YM_WeXOZhiZao();  // its level (液面) rises,
  Routine ieDHDHDH();       // and it is emptied.
  Routine XYYG_ie2();       // 洗移液管: the pipette is held over the waste bin,
  Routine ieDHDHDH2();      // and drained.
  Routine FYTT();           // 废液桶: the flask is emptied into the waste bin.

  // sampling.cpp
  void clickPipette(Node& pipette);
  void clickSample();
  void clickBulb();
  void clickRack();
  void clickFlask(const Node& flask);
  void deliverSample();
  void pickUpFlask(const Node& flask);
  Routine XEQ_DH();              // 洗耳球动画: the bulb is fetched,
  Routine DC_LJ();               // and the camera closes in (拉近) on the dipped pipette.
  Routine LiangMiao();           // 两秒, "two seconds": the bulb is squeezed,
  Routine XIXI_YM_WEXOZhiZao();  // the level rises,
  Routine ieXSQQ();              // and settles at the mark.
  Routine ieLM1();               // The sample runs into the flask.

  // burette.cpp
  void clickBurette();
  void holdBurette();
  void openClamp();
  void takeDownToRead();
  void pointAtBurette() const;
  void clickClamp();
  void clickStand();
  void clickAcid();
  void clickAcidCap();
  Routine Liang_Liang225();            // The acid is opened.
  Routine Liang_Liang(Node& burette);  // The rinse with acid begins:
  Routine Liang_m(Node& burette);      // poured in,
  Routine DDGie22();                   // rolled and drained,
  Routine DDGie223344();               // and emptied.
  Routine Liang2();                    // The burette is filled.
  Routine GaiGaiZi();                  // 盖盖子: the acid is capped.

  // indicators.cpp
  void clickPhenolphthalein();
  void clickFirstDropper();
  void clickSecondDropper(Node& dropper);
  void clickMethylRed();
  bool addIndicator();
  void JiaoJiao();      // 胶头, "teat": handles the phenolphthalein bottle.
  void JiaJiHong_WX();  // 甲基红: handles the methyl-red bottle.
  void takeBottle(std::string_view name);
  void returnBottle(std::string_view name, std::string_view pointer, Vec3 home);
  bool standsAt(std::string_view name, Vec3 position) const;
  Routine JTDG_SHOU();                // 胶头滴管: the dropper is dipped.
  Routine GG(const char* overFlask);  // The dropper returns from the flask to the hand.
  Routine JJH();                      // The solution turns red,
  Routine JJH2();                     // or yellow.
  Routine jjPingGai();                // 瓶盖, "cap": the methyl red is opened.

  // titration.cpp
  void clickStopcock();
  void endLastTitration();
  void clickSwirledFlask();
  void clickStandingFlask(Node& flask);
  void clickColourlessFlask(Node& flask);
  void takeColourlessFlask();
  void clickStove();
  void clickStoveSwitch();
  void clickFlaskOnStove();
  void OONNEE();                // Opens the reading view
  Routine diDingGuanShiJiao();  // (滴定管视角) after a while.

  bool youjian_Boo = true;        // 右键: `YouJian` may run.
  bool ZSGenShui = false;         // The held object has been snapped to the hand.
  bool BG__GKP = true;            // Picking the flask up also zooms in on it.
  bool YouJIan = true;            // The next call for methyl red saves the bottle's rotation
  std::optional<Quat> jiaodu;     // here: 角度, "angle".
  Vec3 v3WeiZhi{0};               // 位置, "position": where the held object was picked up.
  Vec3 wexoCame_v3{0};            // Where the rig stood before a zoom.
  Ref<Animator> DH3;              // 动画: that of the gloved hand.
  std::string FYT;                // 废液桶, "waste bin": "XSQ" once the pipette has been filled.
  std::string NewMingZi;          // How far the burette has come.
  std::string TBName;             // Set once the burette has been rinsed with acid.
  int HCI_Int = 0;                // 1 once the acid is open.
  bool jj_KY = false;             // 可以, "may": the methyl red answers clicks.
  bool jjPingGai_Bool = false;    // It has been taken, and is opened when put down.
  int DianJi_ShuiLongTou = 0;     // 水龙头: clicks on the high tap with the pipette in hand.
  int XSQ_Int = 0;                // Clicks on the bulb.
  bool XSQ___BBB = false;         // The bulb is held at its first pose,
  Pose XSQ_GameObject_v3;         // which is this.
  float floattttt = 0.33f;        // The pipette's level while it is filled.
  Vec3 jj_JS_V{0}, jTDG_JS_V{0};  // The homes of the methyl red and the phenolphthalein.
  Vec3 GKPGKP__NN{0};             // Where the flask stood before the first titration.
  Ref<Node> SXSSG__One;           // The burette being rolled with acid in it.
};

}  // namespace waterlab::alkalinity
