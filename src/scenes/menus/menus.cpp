/*
 * Builds the menu scene: a bench with still lifes, a card that lists the experiments, and a hidden
 * close-up for the first six. menuPage does the shared work and returns the card; buildCoverPage
 * then climbs from the card to the canvas and adds links, a notice and the first-run guide. One
 * zero-based index joins an experiment's text, button, still life and picture, so their orders
 * must agree. Listeners hold references to components on the canvas, which therefore has to live
 * as long as the buttons.
 */
#include "scenes/menus/menus.h"

#include "engine/graphics/camera.h"
#include "scenes/labware/room.h"
#include "scenes/menus/still_lifes.h"
#include "scenes/motion/staging.h"
#include "scenes/widgets/panel.h"
#include "shell/navigation/cover_page.h"
#include "shell/navigation/first_run.h"
#include "shell/navigation/hub_button.h"
#include "shell/navigation/link_button.h"
#include "shell/navigation/quit_button.h"

namespace waterlab::scenes {
namespace {

using namespace theme;

struct Experiment {
  std::string_view title, method, summary;
};

// The order is fixed by use: an entry's index selects its still life and gives the number on its
// badge. The last entry can leave its summary empty because no hover picture is made for it.
constexpr Experiment kExperiments[] = {
    {"碱度的测定", "酸碱滴定法", "以酚酞和甲基红－次甲基蓝为指示剂，用盐酸标准溶液滴定水样。"},
    {"溶解氧的测定", "碘量法", "采水并固定溶解氧，酸化析出碘，用硫代硫酸钠滴定至蓝色消失。"},
    {"化学需氧量的测定", "碱性高锰酸钾法", "水样与高锰酸钾共沸，再以碘量法测定剩余量，并做空白试验。"},
    {"氨氮的测定", "纳氏试剂法", "氨与纳氏试剂生成黄棕色物质，在 420 nm 处测定吸光度。"},
    {"亚硝酸盐氮的测定", "重氮－偶氮法", "亚硝酸盐经重氮化、偶联生成红色染料，在 544 nm 处测定吸光度。"},
    {"活性磷酸盐的测定", "磷钼蓝法", "磷钼黄被抗坏血酸还原为磷钼蓝，在 882 nm 处测定吸光度。"},
    {"总碱度的测定", "双指示剂法", ""},
};

constexpr float kCardWidth = 440, kInner = kCardWidth - 2 * kPadding, kRow = 54, kFirstRow = 108;
// Seven rows with a pitch of 54 + 6 = 60 start at 108, so the list takes up 420 and the footer
// begins at 108 + 420 + 8 = 536. Another experiment needs the 7 changed too, or its row runs into
// the footer buttons.
constexpr float kFooter = kFirstRow + 7 * (kRow + 6) + 8;

// Steps back from the target against the viewing direction, so the target lies straight ahead at
// the given distance whatever the rotation. The pose is local, so the numbers are scene
// coordinates for a node without a transformed parent.
Camera& cameraOn(Node& node, Vec3 target, float distance, Quat rotation) {
  node.local = {target - rotation * kForward * distance, rotation};
  auto& camera = node.add<Camera>();
  camera.fieldOfView = 40;
  return camera;
}

// The index counts from 0 and must lie within kExperiments; the badge shows it plus one. The
// button is returned without an action, so that the caller can add a shell component or a
// listener.
Button& experimentButton(Node& card, std::string name, std::size_t index) {
  const Experiment& experiment = kExperiments[index];
  // Row 0 starts at 108, row 1 at 168 and row 6 at 468.
  Node& row = box(card, std::move(name),
                  topLeft(kPadding, kFirstRow + float(index) * (kRow + 6), kInner, kRow), {kWash, 8});
  Node& badge = box(row, "Number", topLeft(10, 10, 34, 34), {kAccent, 17});
  label(badge, "Text", filling(), std::to_string(index + 1),
        {.size = 19, .color = kWhite, .align = {0.5f, 0.5f}});
  label(row, "Title", topLeft(56, 0, 220, kRow), experiment.title, {.size = 22, .color = kInk});
  label(row, "Method", topRight(14, 0, 150, kRow), experiment.method,
        {.size = 16, .color = kQuietInk, .align = {1, 0.5f}});
  return row.add<Button>();
}

// A live close-up of the experiment's glassware over a line about it.
void hoverPicture(Node& pictures, std::size_t index, const Node& stillLife) {
  constexpr float kWidth = 500, kPicture = 320, kFrame = 8;
  // Hidden from the start, which fits the hidden camera below: the two are shown and hidden
  // together from then on.
  Node& card = area(pictures, "cheng" + std::to_string(index + 1), {.size = {kWidth, kPicture + 76}}).hide();
  Node& frame = box(card, "Frame", topLeft(0, 0, kWidth, kPicture), {Color{0}, 10, kWhite, kFrame});
  Node& caption = box(card, "Caption", topLeft(0, kPicture + 4, kWidth, 72));
  label(caption, "Text", filling(10), kExperiments[index].summary, {.size = 18, .color = kInk});

  // The camera belongs to the scene and not to the card, so hiding the card would not switch it
  // off by itself. The link made at the end of this function does that.
  Node& eye = card.scene().add("CloseUp").hide();
  // Looks at a point 0.85 above the set's origin, from 3.7 away. The position is read once, here,
  // so the still life must already stand in its place and stay there.
  Camera& camera = cameraOn(eye, stillLife.position() + kUp * 0.85f, 3.7f, euler(10, 0, 0));
  camera.depth = 1;
  // The view is inset by half the frame's width, 4 of 8, so its edge falls within the white border
  // and leaves no gap.
  camera.inset = area(frame, "View", filling(kFrame / 2)).get<UiRect>();
  accompanies(eye, card);
}

// Returns the card that holds the list.
Node& menuPage(Scene& scene) {
  Node& room = laboratory(scene.root());
  cameraOn(scene.add("Main Camera"), {-2.4f, 2, 0}, 18, euler(17, -10, 0));

  Node& canvas = Canvas::create(scene, "Canvas");
  // The card ends at 40 + 440 = 480 from the left. Moving the pictures right by half of that, 240,
  // centres them in the space that the card leaves free.
  Node& pictures = area(canvas, "Image", {.offset = {(kCardWidth + 40) / 2, 0}});
  Node& card = box(canvas, "Menu", {{0, 0.5f}, {40, 0}, {kCardWidth, kFooter + 50 + kPadding}});
  label(card, "Title", topLeft(kPadding, 16, kInner, 52), "水质分析虚拟实验室",
        {.size = 38, .color = kAccent, .bold = true});
  label(card, "Subtitle", topLeft(kPadding, 70, kInner, 28), "请选择一个实验，按操作提示逐步完成。",
        {.size = 18, .color = kQuietInk});

  // Six sets for seven experiments: the loop makes the first six buttons, and the seventh is added
  // after it, without a picture.
  const std::array<Node*, 6> subjects = stillLifes(room);
  for (std::size_t i = 0; i < subjects.size(); ++i) {
    experimentButton(card, "HX" + std::to_string(i + 1) + "_Button", i).node().add<shell::HX_QH>();
    hoverPicture(pictures, i, *subjects[i]);
  }
  auto& item = canvas.add<shell::zhu>();
  // The seventh button acts through a component on the canvas, where the others carry a component
  // of their own.
  experimentButton(card, "jianduCD", 6).addListener([&item] { item.jianduCD(); });
  button(card, "Quit", topRight(kPadding, kFooter, 96, 50), "退出").node().add<shell::TC>();
  return card;
}

// Returns the panel's node so that the caller can store it and connect its "Close" button.
Node& noticePanel(Node& canvas) {
  return Panel(canvas, "BanQuanShengMing", "关于本软件")
      .paragraph(
          "　　水质分析虚拟实验室（waterlab）是一款化学实验教学软件，可在三维实验台上逐步练习七个水质分析实验"
          "。"
          "实验中的读数均为教学示例，虚拟练习不能代替真实实验室的安全培训。")
      .heading("字体")
      .paragraph("Noto Sans CJK SC、Noto Sans：SIL Open Font License 1.1")
      .heading("程序库")
      .paragraph(
          "GLM、nlohmann/json、stb：MIT 许可证\nSDL2（桌面版）：zlib 许可证\nCLI11（桌面版）：BSD 3-Clause "
          "许可证\n"
          "Emscripten 运行库（网页版、安卓版）：MIT 许可证")
      .node();
}

// Lays a half-transparent veil over the whole canvas and puts the guide on it, so that hiding the
// veil removes both.
void firstRunPanel(Node& canvas) {
  Node& veil = box(canvas, "FirstRun", filling(), {rgb(0x10222c, 0.55f)});
  Panel panel(veil, "Guide", "欢迎使用：操作方法");
  panel
      .paragraph(
          "屏幕上方的“操作提示”会告诉您下一步做什么。右上角的“菜单”里有实验内容、实验原理和数据记录表。")
      .table({.name = "Controls",
              .columns = {3, 4, 4},
              .rows = {{"操作", "鼠标", "触摸屏"},
                       {"选取器材", "单击左键", "轻点"},
                       {"持续加液、转动旋塞", "按住左键或上下拖动", "按住或上下滑动"},
                       {"转动视角（实验 1～3）", "按住任一键拖动", "单指滑动"},
                       {"转动视角（实验 4～6）", "按住右键拖动", "双指滑动"},
                       {"拉近、拉远", "滚动滚轮", "双指张开、捏合"},
                       {"放下器材（实验 7）", "单击右键", "先点「右键」，再点目标"}}});
  // Without "Close", the guide is left through "Start", which also calls chuangjian.
  panel.node().show().child("Close").hide();

  auto& record = canvas.add<shell::UI_JiLu>();
  record.panel = veil;
  button(panel.space("Footer", 54), "Start", {.size = {200, 50}}, "我知道了", Emphasis::Strong)
      .addListener([&record] { record.chuangjian(); })
      .addListener([&veil] { veil.hide(); });
}

// Puts a link to the left of those that are there.
template <class Link>
void linkButton(Node& row, const char* caption, const std::string& address) {
  // A link without an address takes no slot, so the ones after it move up and leave no gap.
  if (address.empty()) return;
  // The number of links already in the row picks the slot: the offsets from the right are kMargin,
  // then 118 and 236 more. Buttons are 110 wide, which leaves gaps of 8. The row must hold nothing
  // but links for this count to be right.
  const float right = kMargin + 118 * float(row.children().size());
  button(row, caption, topRight(right, kMargin, 110, 46), caption).node().add<Link>().address = address;
}

}  // namespace

void buildMenu(Scene& scene) { menuPage(scene); }

void buildCoverPage(Scene& scene, const Links& links) {
  Node& card = menuPage(scene);
  // menuPage puts the card directly on the canvas, so its parent is the canvas; wrapping the card
  // in another node would break this.
  Node& canvas = *card.parent();
  canvas.add<shell::NewBehaviourScript>();
  Node& row = area(canvas, "Links", filling());
  // The first link added stands farthest right, so on screen these three read in reverse order.
  linkButton<shell::lianjie>(row, "用户协议", links.agreement);
  linkButton<shell::LO>(row, "实验平台", links.platform);
  linkButton<shell::LJ>(row, "主页", links.homePage);

  auto& actions = canvas.add<shell::OnClie>();
  // The panel is stored before any button is connected, since the next line already reads it to
  // find "Close".
  actions.BanQuanShengMing = noticePanel(canvas);
  actions.BanQuanShengMing->child("Close").get<Button>().addListener([&actions] { actions.GuanBi(); });
  button(card, "Enter", topLeft(kPadding, kFooter, 192, 50), "进入溶解氧实验", Emphasis::Strong)
      .addListener([&actions] { actions.DianJiJinRun(); });
  // Stands left of "Quit", at the same height: 96 for that button and 8 for the gap make 104.
  button(card, "Notice", topRight(kPadding + 104, kFooter, 96, 50), "关于").addListener([&actions] {
    actions.BanQuan();
  });
  firstRunPanel(canvas);
}

}  // namespace waterlab::scenes
