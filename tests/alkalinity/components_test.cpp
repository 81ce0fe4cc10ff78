// The components that the bench does not carry, added to it or to a small fixture.
#include <gmock/gmock.h>

#include "alkalinity/controller.h"
#include "alkalinity/effects.h"
#include "alkalinity/menu.h"
#include "alkalinity/second_right_click.h"
#include "support/first_person.h"
#include "support/rehearsal.h"

namespace waterlab::testing {
namespace {

using namespace alkalinity;

// Every slot gets an object of its own, so a mesh pointer tells which index it came from. The
// tests below compare pointers and never look at geometry.
template <std::size_t kCount>
std::array<MeshPtr, kCount> distinctMeshes() {
  std::array<MeshPtr, kCount> meshes;
  for (MeshPtr& mesh : meshes) mesh = std::make_shared<Mesh>();
  return meshes;
}

// Puts a ShuBiao_YJ on the camera of a running bench and gives it the two flasks it works with.
// The tests call it after playTo, so the walkthrough up to that point runs without it.
void addSecondHandler(Rehearsal& lab) {
  auto& handler = lab.find("Main Camera").add<ShuBiao_YJ>();
  handler.GKP1 = lab.find("GKP");
  handler.GKP23 = lab.find("GKP_DDGJia/GKP_23");
}

// One frame in six has no physics step, and leaves the click to the controller alone.
void rightClickInPhysicsFrame(Rehearsal& lab, Vec2 point) {
  while (lab.app.scene().frame() % 6 != 1) lab.student.frame();
  // The frame count is 1, 7, 13 and so on here, reached after at most five extra frames.
  lab.student.rightClickAt(point);
}

TEST(SecondRightClick, LeadsRoundTheSecondTitration) {
  Rehearsal lab("JT3");
  lab.playTo(hint::kPutDownSecondDropper);
  lab.student.wait(2);
  addSecondHandler(lab);
  // Each right click has to move the hint by one step, although two handlers now hear it.
  rightClickInPhysicsFrame(lab, deskPoint(lab.student, 0));
  EXPECT_EQ(lab.hint(), hint::kFlaskToStand);
  rightClickInPhysicsFrame(lab, lab.student.lookFor("DDG_GKP"));
  EXPECT_EQ(lab.hint(), hint::kTurnStopcock);
  // The flask at the burette is a separate node, so the move shows as one node hidden and the
  // other shown.
  EXPECT_TRUE(lab.shown("GKP_23") && !lab.shown("GKP"));

  lab.student.wait(1);
  lab.student.click("Zhuan_DDG");
  lab.student.click("didingguan_Wai");
  EXPECT_EQ(lab.hint(), hint::kLeaveMeniscus);
  rightClickInPhysicsFrame(lab, {700, 400});
  EXPECT_EQ(lab.hint(), hint::kTakePurpleFlask);
}

TEST(SecondRightClick, SendsTheFlaskToItsSpotWhenTheDeskIsMissed) {
  Rehearsal lab("JT3");
  lab.playTo(hint::kTakePipette);
  addSecondHandler(lab);
  // The click lands on the wash bottle instead of the desk, and the flask must still arrive at its
  // fixed place.
  rightClickInPhysicsFrame(lab, lab.student.lookFor("shuiping"));
  EXPECT_LT(glm::distance(lab.find("GKP").position(), Vec3{13.2f, 8.52f, -29.52f}), 1e-3f);
}

TEST(DigitDisplay, ShowsItsRestPatternAndThenNumbers) {
  Rehearsal lab([](Scene& scene) {
    auto& display = scene.add("Display").add<Num>();
    display.tarr = distinctMeshes<14>();
    for (auto& place : display.p) place = scene.add("Place").add<MeshRenderer>(nullptr);
    display.dian1 = scene.add("Point").add<MeshRenderer>(nullptr);
  });
  auto& display = lab.find("Display").get<Num>();
  // Turns the meshes on show back into their indices. Disabled places are skipped, and a mesh from
  // outside `tarr` would give 14.
  const auto glyphs = [&] {
    std::vector<long> shown;
    for (auto& place : display.p)
      if (place->enabled())
        shown.push_back(std::find(display.tarr.begin(), display.tarr.end(), place->mesh) -
                        display.tarr.begin());
    return shown;
  };
  EXPECT_THAT(glyphs(), ::testing::ElementsAre(12, 12, 10, 10, 11, 12));
  display.ber(7.25f);
  // 7.25 fills two places before the point and four after it: the empty tens place takes glyph 10,
  // then come 7, 2, 5, 0, 0.
  EXPECT_THAT(glyphs(), ::testing::ElementsAre(10, 7, 2, 5, 0, 0));
  // Too large for two places before the point, so the display stays at nines.
  display.ber(1e9f);
  EXPECT_THAT(glyphs(), ::testing::Each(9));
}

TEST(DeskFlipBook, PlaysItsFramesOnPAndLeavesTheGroundALittleLonger) {
  Rehearsal lab([](Scene& scene) {
    scene.add("Book").add<TYS>().TYSS = distinctMeshes<10>();
    // Both renderers start disabled, so whatever is seen later was switched on by the key.
    for (const char* name : {"Box48_2222", "Box48_9527"})
      scene.add(name).add<MeshRenderer>(nullptr).setEnabled(false);
  });
  const auto &ground = lab.find("Box48_2222").get<MeshRenderer>(),
             &page = lab.find("Box48_9527").get<MeshRenderer>();
  lab.student.pressKey(keyOf('P'));
  EXPECT_TRUE(page.enabled());
  lab.student.wait(0.3f);
  // After 0.3 seconds the last mesh is still set on the page, which is already hidden; the ground
  // goes within the next half second.
  EXPECT_EQ(page.mesh, lab.find("Book").get<TYS>().TYSS.back());
  EXPECT_TRUE(ground.enabled() && !page.enabled());
  lab.student.wait(0.5f);
  EXPECT_FALSE(ground.enabled());
}

TEST(SmallComponents, SlideSpinAndHideTheLabel) {
  Rehearsal lab("JT3", {.screen = {1920, 1080}});
  Scene& scene = lab.app.scene();
  scene.add("Element", {100, 0, 0}).add<PengZhuangHaHa>();
  // Integer division makes this 174, the place where the component must leave its node alone,
  // while the one that starts at 100 slides to -215.
  scene.add("Resting", {1920 / 11, 0, 0}).add<PengZhuangHaHa>();
  // The same component turns DDGLJ_2 about y and other nodes about z, so one of each is needed.
  for (const char* name : {"DDGLJ_2", "Wheel"}) scene.add(name).add<ZiZhuan>();
  scene.add("Hider").add<BQBQ>();
  lab.student.wait(0.5f);
  // Pointing at this bottle normally brings up the label, which BQBQ has to keep hidden.
  lab.student.moveTo(lab.student.lookFor("jj_BQ"));

  EXPECT_EQ(lab.find("Element").position().x, -215);
  EXPECT_EQ(lab.find("Resting").position().x, 174);
  EXPECT_LT(lab.find("DDGLJ_2").rotation().y, -0.3f);
  EXPECT_LT(lab.find("Wheel").rotation().z, -0.3f);
  EXPECT_FALSE(lab.shown("BQ"));
}

}  // namespace
}  // namespace waterlab::testing
