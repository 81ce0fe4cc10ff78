/*
 * Exercises the small interface behaviours of the shell, a few components per test, by wiring
 * their public references to nodes built on the spot. A simulated student then clicks, drags or
 * hovers, and the checks read what became visible, where it stands or what was written. The host
 * records the cursor and failed lookups, so faults that are only logged can be counted. Interface
 * elements go into numbered slots of one canvas, which keeps them from covering each other.
 */
#include <gmock/gmock.h>

#include "scenes/motion/motion.h"
#include "scenes/widgets/theme.h"
#include "shell/kit/bench_pointing.h"
#include "shell/kit/hue_cycle.h"
#include "shell/kit/small_buttons.h"
#include "shell/kit/state_reset.h"
#include "shell/kit/tab_pages.h"
#include "shell/kit/ui_dragging.h"
#include "support/fixture.h"
#include "support/offscreen.h"

namespace waterlab::testing {
namespace {

using namespace shell;

struct Kit : ::testing::Test, Fixture {
  // Built from the scene of the Fixture base, which is complete before any member is initialised.
  Node& canvas = Canvas::create(scene, "Canvas");

  // The slots lie one below the other, left of the middle.
  Node& element(std::string name, int slot = 0) {
    // Slot 0 lies at 450 and slot 6 at -450. The elements are 120 high and 150 apart, so a gap of
    // 30 keeps a click from reaching a neighbour.
    return scenes::box(canvas, std::move(name), {.offset = {-400, 450 - 150 * slot}, .size = {200, 120}});
  }
  PicturePtr redIcon = std::make_shared<Picture>(Picture{1, 1, {255, 0, 0, 255}});
};

TEST_F(Kit, SetsFollowAToggleAndAnEnabling) {
  Node &on = root.addChild("On").hide(), &off = root.addChild("Off"),
       &companion = root.addChild("Companion").hide();
  // On is hidden before it gets this component, so it is the toggle's showing it that must open
  // Companion.
  on.add<OnEnable_Open>().kaiqi = {companion};
  Node& toggle = element("Toggle");
  toggle.add<Toggle>();
  auto& sets = toggle.add<Toggle_Open>();
  sets.DaKai = {on};
  sets.GuanBi = {off};
  student.click("Toggle");
  EXPECT_TRUE(on.shown() && !off.shown() && companion.shown());
  student.click("Toggle");
  EXPECT_TRUE(!on.shown() && off.shown());
}

TEST_F(Kit, SmallButtonsHideAndWriteAndAMissingReferenceIsOnlyLogged) {
  Node &panel = element("Panel", 0), &other = element("Other", 1), &page = element("ZY", 2);
  scenes::box(panel, "Close", scenes::filling()).add<G>();
  element("CloseOther", 3).add<G2>().a = other;
  // The capture adds the component once, when the lambda is made, and keeps a reference to it for
  // the click.
  element("ClosePage", 4).add<Button>().addListener([&action = canvas.add<GB_ZY>()] { action.GGG(); });
  auto& setter = element("Write", 5).add<Text_Open>();
  setter.text_ = scenes::label(canvas, "Label", {}, "");
  setter.str_ = "written";
  element("Broken", 6).add<G2>();
  // Broken comes first, so the four clicks after it also show that its missing reference stopped
  // nothing.
  for (const char* target : {"Broken", "Close", "CloseOther", "ClosePage", "Write"}) student.click(target);
  EXPECT_FALSE(panel.shown() || other.shown() || page.shown());
  EXPECT_EQ(setter.text_->text, "written");
  EXPECT_EQ(host.failedLookups.size(), 1u);
}

TEST_F(Kit, TabsSwitchPagesAndTheHintBlock) {
  auto& tabs = canvas.add<GameObjectManage>();
  for (int i = 0; i < 4; ++i)
    tabs.m_buttons.emplace_back(element("Tab" + std::to_string(i), i).add<Button>());
  // Four tabs but three pages: the last tab has no page to open.
  for (int i = 0; i < 3; ++i) tabs.m_Item.emplace_back(root.addChild("Page" + std::to_string(i)));
  auto& block = canvas.add<UIManage>();
  block.m_index = {1};
  block.textitem = {"first", "second"};
  block.caozuo1 = element("Plain", 5);
  // Both references point to one node, so either of them shows it.
  block.caozuo2 = block.caozuo3 = root.addChild("Fancy");
  block.caozuo4 = scenes::label(canvas, "Label", {}, "").node();
  // Clicks a tab and spells out all that is then visible as one string, so that a page left open
  // by mistake spoils the comparison just as a missing one does.
  const auto after = [&](const char* tab) {
    student.click(tab);
    std::string seen =
        block.caozuo4->get<Text>().text + (block.caozuo1->get<Image>().enabled() ? " plain" : "");
    for (const char* name : {"Fancy", "Page0", "Page1", "Page2"})
      seen += shown(name) ? ' ' + std::string(name) : "";
    return seen;
  };
  EXPECT_EQ(after("Tab0"), "first Fancy Page0");
  EXPECT_EQ(after("Tab1"), "second plain Page1");
  // There are two texts, so from the third tab on the label keeps the last one written.
  EXPECT_EQ(after("Tab2"), "second plain Page2");
  EXPECT_EQ(after("Tab3"), "second plain");
}

TEST_F(Kit, AHandleTakesItsPanelAlongAndAFollowerStopsAtTheRightEdge) {
  Node& panel = element("Panel", 1);
  Node& handle = element("Handle", 0).hide();
  auto& drag = handle.add<Tuo>();
  drag.targetRectT_ = panel.get<UiRect>();
  drag.isSetIndex = true;
  Node& follower = element("Follower", 4);
  follower.add<wexo_TSGS>();
  const Vec3 gap = handle.show().position() - panel.position();
  student.press(student.lookFor("Handle"));
  student.glideTo({300, 250});
  student.release();
  EXPECT_TRUE(near(handle.position(), {300, 250, 0}) && near(handle.position() - panel.position(), gap));
  // Follower was added after Panel, so Panel is the last child only because the drag moved it
  // there.
  EXPECT_EQ(canvas.children().back().get(), &panel);

  student.press(student.lookFor("Follower"));
  student.moveTo({350, 50});
  // The fixture's screen is 400 pixels wide, so x = 400 is its right edge. The follower must stay
  // at the place before, and the move after the release must not pull it along either.
  student.moveTo({400, 90});
  student.release();
  student.moveTo({10, 10});
  EXPECT_TRUE(near(follower.position(), {350, 50, 0}));
}

TEST_F(Kit, TheHueGoesRoundIn1530Frames) {
  Node& swatch = element("Swatch");
  const Text& text = scenes::label(swatch, "Text", {}, "");
  swatch.add<ImageChangeColor>();
  int frame = 0;
  // One channel changes by 1 per frame, and a round has six ramps of 255: 6 x 255 = 1530. Frame
  // 255 gives (255,255,0), 256 starts lowering red, 766 lowers green again, 1276 lowers blue, and
  // 1531 equals frame 1.
  for (const auto& [at, expected] : {std::pair{1, "(255,1,0)"},
                                     {256, "(254,255,0)"},
                                     {766, "(0,254,255)"},
                                     {1276, "(255,0,254)"},
                                     {1531, "(255,1,0)"}}) {
    // The exchange returns the frame reached before, so just the difference is run: 1, 255, 510,
    // 510 and 255 frames.
    frames(at - std::exchange(frame, at));
    EXPECT_EQ(text.text, expected);
  }
  EXPECT_TRUE(near(swatch.get<Image>().color, {1, 1 / 255.f, 0}));
}

TEST_F(Kit, HoverLabelsAndTheCursorFollowTheObjectsName) {
  // The label's name cannot be had by simply adding an ending to the object's name, as the first
  // three pairs show.
  const std::pair<const char*, const char*> labels[] = {{"MJ", "MJ_Text1"},
                                                        {"ZM_MJ", "MJ_Text"},
                                                        {"MQ_G", "MQ_Text"},
                                                        {"YiYongDianDan123", "YiYongDianDan123_Text"}};
  for (const char* name : {"MJ_Image", "MQ_Image", "YiYongDianDan123_Image"})
    scenes::area(canvas, name, {}).hide();
  for (const auto& [name, label] : labels) {
    const Node& text = scenes::area(canvas, label, {}).hide();
    Node& object = tile(root, name, {0, 0, 0});
    object.add<SBCS3>().cursorTexture = redIcon;
    student.moveTo(kMiddle);
    // A second move within the object must leave the label and the cursor as the entry set them.
    student.moveTo(kMiddle + 5.f);
    EXPECT_TRUE(text.shown() && host.cursor == redIcon.get()) << name;
    student.moveTo({0, 0});
    EXPECT_FALSE(text.shown() || host.cursor) << name;
    // The objects share one place, so each is hidden before the next is tried.
    object.hide();
  }
  // The picture is expected 50 pixels above the middle, where the pointer entered.
  EXPECT_TRUE(near(find("Canvas/YiYongDianDan123_Image").position(), {200, 250, 0}));
  EXPECT_THAT(host.failedLookups, ::testing::IsEmpty());
}

TEST_F(Kit, TaggedObjectsOpenOrAnimate) {
  // The two Bottles share a name. A click on Body hides its parent, Bottle, and shows the namesake
  // under DaKai.
  const Node& opened = root.addChild("DaKai").addChild("Bottle").hide();
  Node &bottle = root.addChild("Bottle"), &lid = scenes::idleAnimator(root.addChild("Lid"));
  tile(bottle, "Body", {-3, 0, 0}).add<DanJiGameObject>().node().tag = "YaoPing";
  tile(lid, "Knob", {3, 0, 0}).add<DanJiGameObject>().node().tag = "DongHua";
  student.click("Body");
  student.click("Knob");
  EXPECT_TRUE(opened.shown() && !bottle.shown() && lid.get<Animator>().enabled());
}

TEST_F(Kit, TheDeskBeakerBecomesAnOverlayPicture) {
  app.processWide<PictureResources>().pictures["Pics/Ico/shuixingping"] = redIcon;
  tile(root.addChild("Desk"), "shaobei", {0, 0, 0}).add<DeskAniMation>();
  Node& overlay = root.addChild("Overlay");
  overlay.tag = "MouseTexture";
  // The rectangle covers pixels 10 to 30 both ways, so the sample at (20, 20) is its centre.
  overlay.add<OverlayPicture>().screenRect = {{10, 10}, {20, 20}};
  student.click("shaobei");
  const Photo photo = Offscreen().photograph(app);
  EXPECT_EQ(photo.at({20, 20}), kRight);
  EXPECT_EQ(photo.at(kMiddle), Vec3{0});
}

TEST_F(Kit, AResetRestoresWhatWasRecorded) {
  // NeverShown is hidden before its component is added, so nothing is recorded for it and the
  // reset must leave it hidden although it is listed and marked active.
  Node &moved = tile(root, "Moved", {1, 2, 3}), &neverShown = tile(root, "NeverShown", {0, 0, 0}).hide(),
       &panel = element("Panel");
  for (Node* object : {&moved, &neverShown}) object->add<ItemManage>().active = true;
  // Its active flag keeps the default, and the reset hides the panel.
  panel.add<ItemManage>();
  Node& misplaced = element("Misplaced", 1);
  misplaced.add<ItemManage>().active = true;
  misplaced.hide();
  // The component sits on a hidden node, and showing that node further down is what sets off the
  // reset.
  auto& reset = root.addChild("Reset").hide().add<CSH>();
  reset.wutigame = {moved, neverShown, misplaced};
  reset.uigame = {panel};
  // Position, turn and scale are all spoilt, so the exact matrix comparison notices if one of them
  // is not restored.
  moved.hide().local = {{9, 9, 9}, turn(40, kUp), Vec3{2}};
  reset.node().show();
  EXPECT_TRUE(moved.local.matrix() == Pose{.position = Vec3(1, 2, 3)}.matrix());
  EXPECT_TRUE(moved.shown() && !moved.get<BoxCollider>().enabled());
  EXPECT_FALSE(neverShown.shown() || panel.shown());
  EXPECT_FALSE(misplaced.shown()) << "UI among the objects has no recorded pose";
}

TEST(DontDectory, AddsOneSurvivorForEachLoad) {
  Rehearsal lab([](Scene& scene) { scene.add("Survivor").add<DontDectory>(); });
  // The survivor of the first load is kept while the second load builds its own, which makes two.
  lab.app.openScene("Fixture");
  EXPECT_EQ(lab.app.scene().all<DontDectory>().size(), 2u);
}

}  // namespace
}  // namespace waterlab::testing
