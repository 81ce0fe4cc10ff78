/*
 * Builds the student's on-screen interface on one canvas: the hint with its extra tip, the
 * scrolling and right-click keys, the reading panels, the results table and the sliding menu.
 * Clicks go to the menu and keeper components, which are added before anything else because the
 * builders capture references to them. Later steps find earlier nodes by name: the tips need the
 * hint, the keys need the hover label, and the menu needs the panels' close buttons. What depends
 * on changing state, such as the tip or the look of the keys, is refreshed by hooks that run while
 * their node is shown.
 */
#include "alkalinity/effects.h"
#include "alkalinity/menu.h"
#include "scenes/alkalinity/bench.h"
#include "scenes/widgets/hint_box.h"
#include "scenes/widgets/menu.h"
#include "scenes/widgets/panel.h"
#include "scenes/widgets/theme.h"

namespace waterlab::scenes::total_alkalinity {
namespace {

using namespace theme;
using alkalinity::Button_XJ;
using alkalinity::button_Zong;
using alkalinity::CongZhi;

constexpr Color kPressed = rgb(0xa9d6e5);
// The menu hangs 6 units below the top bar, and each row takes kRow + kGap = 60 units.
constexpr float kMenuTop = kMargin + kBarHeight + 6, kMenuWidth = 170, kRow = 54, kGap = 6;

// The rules expect the bar, the hint and the button side by side on the canvas.
void hintArea(Node& canvas, Button_XJ& menu) {
  // kLeft clears the hint's tag and kRight clears the menu button. The hint's width gives up both,
  // and also the width of the instructions button, so a change to one of these sizes moves the
  // others with it.
  constexpr float kLeft = kMargin + kHintTagWidth + 12, kRight = 2 * kMargin + kMenuButtonWidth + 7;
  hintBar(canvas, "Image (1)");
  const Placement between{
      {0, 1}, {kLeft, -kMargin}, {-kLeft - kRight - kHintButtonWidth - 12, kBarHeight}, {1, 0}};
  // The text of this label is also the key by which the tips are looked up, so it has to hold one
  // of the hint constants exactly.
  Node& hint = label(canvas, "TSKT", between, alkalinity::hint::kPutOnGloves, kHintStyle).node();
  // This label fills the same box as the hint itself. The wide spaces at its start leave room for
  // the hint's own words, so the two read as one line.
  label(hint, "ST_Text", filling(), "　　　　　　　　：点击桌面上手指所指的手套", kHintStyle);
  label(hint, "CSPDJ1", filling(), "点击纯水瓶，向锥形瓶中挤入纯水", kHintStyle).node().hide();
  label(hint, "CSPDJ", filling(), "再次点击纯水瓶，停止加水并荡洗锥形瓶", kHintStyle).node().hide();
  markers(hint, {"HY", "FTZSJ"});
  button(canvas, "Button_HC", topRight(kRight, kMargin + 7, kHintButtonWidth, kBarHeight - 14), "操作说明")
      .addListener([&menu] { menu.HongCha(); });

  Node& hover = box(canvas, "BQ", {{0.5f, 0}, {0, kMargin}, {320, 44}}).hide();
  // The label must not take the pointer, or it would catch clicks meant for what lies beneath it.
  hover.get<Image>().takesPointer = false;
  hover.add<Text>("", kCentred);
}

// Some hints take more than one click, name no object, or name one that is out of view.
void tips(Node& canvas) {
  using namespace alkalinity::hint;
  // Rows are matched by the hint's whole text. A hint without a row shows no tip, so only the
  // unclear ones need an entry.
  static constexpr std::pair<Hint, std::string_view> kTips[] = {
      {kCarryFlaskToSink, "点击画面右侧的桌面，水池在右边"},
      {kWashFlask, "点击矮水龙头（在实验台右端）"},
      {kCarryPipetteToSink, "点击画面右侧的桌面"},
      {kDipForSample, "点击水样瓶"},
      {kDeliverSample, "吸满后右键提起移液管，再点击锥形瓶"},
      {kWashUsedPipette, "点击高水管（在实验台右端）"},
      {kRackPipette, "洗完后点击移液管架"},
      {kHoldBurette, "点击滴定管（在实验台左端，按住 ◀ 移动）"},
      {kCarryBuretteToSink, "点击高水管（在实验台右端，按住 ▶ 移动）"},
      {kOpenAcid, "点击盐酸瓶（在滴定台旁）"},
      {kAddAcid, "点击盐酸瓶三次：开盖、润洗、装液"},
      {kTakePhenolphthalein, "在电炉右侧"},
      {kPutDownColourlessFlask, "锥形瓶放回它原来的位置"},
      {kDrawMethylRed, "先点击烧杯中的滴管，再点击甲基红瓶"},
      {kAddMethylRed, "点击锥形瓶"},
      {kBoiledFlaskToStand, "先点击锥形瓶，再右键左边的滴定台"},
      {kStartLastTitration, "向下拖动旋塞，变色后向上拖动关闭"},
      {kReadLastEndPoint, "关闭旋塞后，点击滴定管读数"},
      {kLeaveLastReading, "未见刻度特写时：先点击旋塞，再点击滴定管"},
      {kStopLastTitration, "点击旋塞"},
      {kRecord, "在右上角的菜单中打开“实验数据”"},
      {kWashUsedFlask, "点击实验台右端的矮水龙头；再点击它放水、关水"},
      {kTidyUp, "右键桌面，再点击酚酞瓶和甲基红瓶"},
  };
  Node& hint = canvas.child("TSKT");
  // Both captures refer to the live text of their labels, so a hint changed elsewhere is picked up
  // on the next run without any notice being sent.
  whileShown(
      hint, [&now = hint.get<Text>().text,
             &tip = label(hint, "Tip", filling(), "", {.size = 18, .color = kAccent, .align = {1, 0.5f}})] {
        // The first matching row wins; a second row for the same hint would never be reached.
        const auto* row =
            std::find_if(std::begin(kTips), std::end(kTips), [&](auto& each) { return each.first == now; });
        tip.text = row == std::end(kTips) ? "" : row->second;
      });
}

void keys(Node& canvas) {
  constexpr Vec2 kSize{84, 64};
  // A side of 0 anchors the key to the left edge and 1 to the right, where the inset is negated to
  // point back into the screen: corner(1, kMargin) has an x offset of -kMargin.
  const auto corner = [&](float side, float inset) {
    return Placement{{side, 0}, {side > 0 ? -inset : inset, kMargin}, kSize};
  };
  Node& sliding = area(canvas, "Sliding", filling());
  button(sliding, "左移", corner(0, kMargin), "◀").node().add<alkalinity::YDCamera_Z>();
  button(sliding, "右移", corner(1, kMargin), "▶").node().add<alkalinity::YDCamera_>();
  // Neither these nor the hover label belong to a close-up.
  whileShown(canvas, [&sliding, &hover = canvas.child("BQ")] {
    // The last camera in the list is the one drawn on top. The keys stay if that is a view of
    // depth 0 or an inset, which leaves the bench visible around it.
    const Camera& onTop = *Camera::onScreen(sliding.scene()).back();
    sliding.setActive(onTop.depth == 0 || onTop.inset);
    // The hover label is veiled rather than hidden, so its active state stays free for other code
    // to use.
    hover.veils = sliding.active() ? 0 : 1;
  });

  Input& input = canvas.scene().app().input();
  // The key sits one margin above the ▶ key, and a second tap on it takes the request back. It
  // changes only the next press, so the student taps this key first and the target afterwards.
  Node& key = button(canvas, "右键", {{1, 0}, {-kMargin, 2 * kMargin + kSize.y}, {120, 76}}, "右键")
                  .addListener([&input] { input.setNextPressSecondary(!input.nextPressSecondary()); })
                  .node();
  // The hook belongs to the canvas and not to the key, because it hides the key until a touch
  // screen has been used and must still be running when the key is to appear. Colour and caption
  // are read from the input each time, so they return to normal by themselves once the secondary
  // press has been spent.
  whileShown(canvas, [&input, &key, &ground = key.get<Image>(), &caption = key.child("Caption").get<Text>()] {
    const bool armed = input.nextPressSecondary();
    key.setActive(input.touchScreenUsed());
    ground.color = armed ? kWarning : kAccent;
    caption.style.color = kWhite;
    caption.text = armed ? "右键\n请点目标" : "右键";
  });
}

void readingPanels(Node& canvas, Button_XJ& menu) {
  Panel(canvas, "SYNR", "实验内容：总碱度的测定（酚酞—甲基红连续滴定）")
      .heading("仪器与试剂")
      .paragraph(
          "25 mL 酸式滴定管、50 mL 移液管、250 mL 锥形瓶、吸耳球、胶头滴管、电炉；0.01000 mol/L "
          "盐酸标准溶液、酚酞、甲基红、纯水。提示中的“试剂”指水样，“广口瓶”指锥形瓶，“HCI”指盐酸。")
      .heading("步骤")
      .paragraph(
          "1. 戴上手套，用自来水、纯水依次清洗锥形瓶和移液管。\n"
          "2. 点击水样瓶插入移液管，点击吸耳球吸液，右键提起移液管。第一份用于润洗，放入废液桶；第二份 50.00 "
          "mL，点击锥形瓶放入。洗净移液管，放回管架。\n"
          "3. 取下滴定管，在高水管下清洗。点击盐酸瓶三次：开盖、润洗、装液至 0.00 mL。\n"
          "4. 滴加酚酞，溶液变红；用盐酸滴定至红色刚好退去，记录读数 V₁。\n"
          "5. 拿起烧杯中的滴管，点击甲基红瓶吸取，滴入锥形瓶，溶液变黄；滴定至浅紫色。\n"
          "6. 煮沸驱除二氧化碳，溶液回到黄色；继续滴定至浅紫色，记录读数 V₂。\n"
          "7. 在菜单中打开“实验数据”填写读数；倒掉废液，洗净锥形瓶，点击两瓶指示剂使其归位。\n"
          "8. 平行测定三次，计算总碱度。");
  Panel(canvas, "SYYL", "实验原理")
      .paragraph(
          "　　总碱度是水中能与强酸作用的物质的总量，主要来自氢氧化物、碳酸盐和碳酸氢盐。用盐酸标准溶液连续滴"
          "定，两种指示剂先后指示两个终点。")
      .heading("第一终点：酚酞由红色变为无色（pH 约 8.3）")
      .formula("OH⁻ + H⁺ = H₂O　　　CO₃²⁻ + H⁺ = HCO₃⁻")
      .heading("第二终点：甲基红由黄色变为浅紫色（pH 6.2～4.4）")
      .formula("HCO₃⁻ + H⁺ = CO₂↑ + H₂O")
      .paragraph("　　生成的二氧化碳会使甲基红提前变色，因此要煮沸驱除，待黄色恢复、溶液冷却后再滴定至终点。")
      .heading("计算")
      .formula("酚酞碱度（mmol/L）= 1000 × c × V₁ ÷ V\n总碱度（mmol/L）= 1000 × c × V₂ ÷ V")
      .note(
          "c 为盐酸标准溶液的浓度（mol/L）；V₁、V₂ 为从 0.00 mL 起累计的滴定管读数（mL）；V "
          "为水样体积（mL）。结果乘以 50.05，即为以 CaCO₃ 计的碱度（mg/L）。");
  Panel operation(canvas, "CaoZuo", "操作说明");
  operation.heading("左键：拿起、使用")
      .paragraph("点击提示所说的器材，黄色手指指向下一个目标。按住滴定管旋塞向下拖动为开，向上拖动为关。")
      .heading("右键：放下、退出")
      .paragraph(
          "右键桌面，放下手中的器材；右键滴定台底座，把锥形瓶放到滴定管下；右键还用来提起吸好液的移液管、退出"
          "读数画面。")
      .heading("触摸屏")
      .paragraph("轻点即左键。先点右下角的“右键”键，它变红后再点目标，即为右键。")
      .heading("移动视角")
      .paragraph("点击画面左侧或右侧的桌面，或按住两个下角的 ◀ ▶ 键。按 F 键显示实验台全景，按 G 键关闭。");
  // Closing this panel has to be reported to the menu, which also opened it through HongCha. The
  // two panels above get their extra close listener in slidingMenu.
  operation.node().child("Close").get<Button>().addListener([&menu] { menu.HongCha2(); });
}

void dataPanel(Node& canvas, Button_XJ& menu, CongZhi& keeper) {
  // By the formula below the table, a V₂ of 12.50 mL gives 1000 × 0.01 × 12.50 ÷ 50 = 2.5 mmol/L.
  Panel panel(canvas, "SYSJ", "实验数据", Panel::Position::Left);
  panel.paragraph("c(HCl) = 0.01000 mol/L，水样体积 V = 50.00 mL")
      .table({.name = "Entries",
              .columns = {2.2f, 1, 1, 1},
              .rows = {{"", "第 1 次", "第 2 次", "第 3 次"},
                       {"酚酞终点 V₁ / mL", "#v11", "#v12", "#v13"},
                       {"甲基红终点 V₂ / mL", "#v21", "#v22", "#v23"},
                       {"总碱度 /（mmol/L）", "#vt1", "#vt2", "#vt3"}}})
      .formula("总碱度 = 1000 × c × V₂ ÷ V")
      .note(
          "初读数为 0.00 mL，两次滴定之间不补液，V₂ 为累计读数。视线与凹液面最低处相平，估读到 0.01 "
          "mL。“平行测定”会重做实验并保留已填数据，“重置”则将其清空。");
  // The keeper reads and writes the fields by index, so kKeys must name the cells of the table
  // above, and its order decides which field goes where.
  for (std::size_t i = 0; i < keeper.SYSJ.size(); ++i)
    keeper.SYSJ[i] = panel.node().child("Entries").child(CongZhi::kKeys[i]).get<InputField>();
  panel.node().child("Close").get<Button>().addListener([&menu] { menu.SYSJ2(); });
  markers(canvas, {"AT"});
}

void slidingMenu(Node& canvas, Button_XJ& menu, CongZhi& keeper) {
  // This must equal the number of item calls below, since the height of the box is computed from
  // it: 8 × 60 + 6 = 486 units.
  constexpr int kItems = 8;
  // It slides rightwards into the corner and stops one step past its marker.
  const Placement closed = topRight(kMargin + 100, kMenuTop, kMenuWidth, kItems * (kRow + kGap) + kGap);
  // The two empty areas mark the ends of the slide: this one the folded place, the next one the
  // place nearer the right edge.
  Node& back = area(canvas, "jjjjjjjjjjjjj", closed);
  area(canvas, "jjjjjjjjjjjjj2", topRight(kMargin + 12, kMenuTop, 0, 0));
  Node& list = box(area(canvas, "jiandu_BJ1", filling()), "CaiDan", closed);
  // It waits above the screen, since the rules look for one of its buttons among the active objects.
  whileShown(canvas, [&menu, &list, &back] {
    // The list counts as parked when the menu is shut and the list is within one unit of its
    // folded marker. Until then it keeps its normal height, so it is seen sliding back. Only y is
    // set here; x is passed through unchanged, or the slide would be undone.
    const bool away = !menu.CaiDan && list.position().x < back.position().x + 1;
    list.setPosition({list.position().x, back.position().y * (away ? 3 : 1), 0});
  });
  button(canvas, "菜单", topRight(kMargin, kMargin, kMenuButtonWidth, kBarHeight), "菜单", Emphasis::Strong)
      .addListener([&menu, &list] {
        menu.jiantou();
        list.parent()->moveToFront();  // Over an open panel.
      });

  // Each item is an area named by its caption, with the button in it.
  const auto item = [&](const std::string& caption, std::function<void()> action,
                        const char* name = "Button") -> Button& {
    // The row follows from the items already in the list, so the order of the calls is the order
    // on screen. The third item finds two children and starts at 6 + 2 × 60 = 126.
    const float top = kGap + (kRow + kGap) * float(list.children().size());
    return button(area(list, caption, topLeft(kGap, top, kMenuWidth - 2 * kGap, kRow)), name, filling(),
                  caption)
        .addListener(std::move(action));
  };
  const auto withPressedLook = [&](Button& item, std::size_t number) -> button_Zong& {
    auto& look = item.node().add<button_Zong>();
    // Look 0 is the resting colour and the others are pressed, so any item number from 1 to 5
    // gives the same look.
    look.TH_TP = {kWash, kPressed, kPressed, kPressed, kPressed, kPressed};
    // This listener is added after the item's own action, which for panel items checks CaiDan. The
    // menu is folded only if it is open, because jiantou is also what the menu button calls to
    // open it.
    item.addListener([&look, &menu, number] {
      look.button(number);
      if (menu.CaiDan) menu.jiantou();
    });
    return look;
  };
  const auto panelItem = [&](const std::string& caption, const std::string& panel, std::size_t number,
                             void (Button_XJ::*toggle)()) {
    button_Zong& look = withPressedLook(item(caption,
                                             [&menu, toggle] {
                                               // A click that arrives while the menu is shut, for
                                               // example during its slide, is ignored.
                                               if (menu.CaiDan) (menu.*toggle)();
                                             }),
                                        number);
    // However the panel was opened, its close button puts the item back to look 0. The panel has
    // to exist by now, as it is looked up by name.
    canvas.child(panel + "/Close").get<Button>().addListener([&look] { look.wear(0); });
  };
  panelItem("实验内容", "SYNR", 1, &Button_XJ::SYNR);
  panelItem("实验原理", "SYYL", 2, &Button_XJ::SYYL);
  panelItem("实验数据", "SYSJ", 3, &Button_XJ::SYSJ);
  withPressedLook(item(
                      "平行测定", [&keeper] { keeper.CongZhiYX222(); }, "Image (2)"),
                  4);
  // These four get no pressed look, and no listener is added here to fold the menu after them.
  item("重做本次", [&menu] { menu.CC(); });
  item("重置", [&keeper] { keeper.CZCZ(); });
  item("返回", [&menu] { menu.FH(); });
  item("退出", [&menu] { menu.TC(); });
}

}  // namespace

void interface(const Bench& bench) {
  auto& menu = bench.canvas.add<Button_XJ>();
  auto& keeper = bench.canvas.add<CongZhi>();
  bench.canvas.add<alkalinity::cecececececece>();
  // This comes first because tips and keys look up "TSKT" and "BQ", which it creates.
  hintArea(bench.canvas, menu);
  tips(bench.canvas);
  keys(bench.canvas);
  readingPanels(bench.canvas, menu);
  dataPanel(bench.canvas, menu, keeper);
  // This comes last because it attaches to the close buttons of the panels built just before.
  slidingMenu(bench.canvas, menu, keeper);
}

}  // namespace waterlab::scenes::total_alkalinity
