/*
 * Tests what the titration experiments share: entries kept between visits to a scene, the loop
 * that lowers a liquid step by step, and components that move a liquid's texture when it is shown.
 * The tests of entries play in the real scenes through a Rehearsal; the others build a few nodes
 * of their own. Time moves only by the waits and frames a test asks for, so levels can be compared
 * at known moments.
 */
#include <gmock/gmock.h>

#include "engine/ui/input_field.h"
#include "support/fixture.h"
#include "support/rehearsal.h"
#include "titration_hx/common/shown_once.h"

namespace waterlab::testing {
namespace {

TEST(KeptEntries, ReturnOnlyInTheirOwnExperimentUntilItIsReset) {
  Rehearsal lab("HX1");
  const auto entryIn = [&](const char* scene, const std::string& table) {
    lab.app.openScene(scene);
    lab.student.wait(0.1f);
    return lab.find("Canvas/" + table + "/InputField1").get<InputField>().text();
  };
  lab.student.chooseFromMenu("实验数据");
  lab.student.click("InputField1");
  lab.student.type("0.50");
  lab.student.chooseFromMenu("平行测定");

  // Two other experiments are opened before HX1 is read again, so the entry must both stay out of
  // them and survive the visits.
  EXPECT_EQ(entryIn("HX0", "SYSJ_HX0/SYSJ_HX0_SJ"), "");
  EXPECT_EQ(entryIn("HX33", "SYSJ_HX3/SYSJ_HX2_SJ"), "");
  EXPECT_EQ(entryIn("HX1", "SYSJ_HX2/SYSJ_HX2_SJ"), "0.50");
  lab.student.chooseFromMenu("重置");
  EXPECT_EQ(entryIn("HX1", "SYSJ_HX2/SYSJ_HX2_SJ"), "");
}

TEST(KeptEntries, ComeBackEachInTheFieldItWasTypedIn) {
  struct Form {
    const char* scene;
    std::vector<std::string> fields;  // Under "Canvas", in the order in which they are kept.
  };
  const auto numbered = [](const std::string& table, int count) {
    std::vector<std::string> fields;
    for (int i = 1; i <= count; ++i) fields.push_back(table + "/InputField" + std::to_string(i));
    return fields;
  };
  std::vector<std::string> hx0 = numbered("SYSJ_HX0/SYSJ_HX0_SJ", 9);
  // Two fields here are called InputField9, so the targets are given with their paths, not by name
  // alone.
  hx0.emplace_back("SYSJ_HX0/Bai/InputField9");
  const Form kForms[] = {{"HX1", numbered("SYSJ_HX2/SYSJ_HX2_SJ", 6)},
                         {"HX33", numbered("SYSJ_HX3/SYSJ_HX2_SJ", 10)},
                         {"HX0", hx0}};
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.scene);
    Rehearsal lab(form.scene);
    lab.student.chooseFromMenu("实验数据");
    for (std::size_t i = 0; i < form.fields.size(); ++i) {
      lab.student.click(form.fields[i]);
      // Each field gets a different number, 0.5, 1.5 and so on, so that entries returning in the
      // wrong field are noticed.
      lab.student.type(std::to_string(i) + ".5");
    }
    lab.student.chooseFromMenu("平行测定");
    lab.student.wait(0.1f);
    for (std::size_t i = 0; i < form.fields.size(); ++i)
      EXPECT_EQ(lab.find("Canvas/" + form.fields[i]).get<InputField>().text(), std::to_string(i) + ".5");
  }
}

// Lowers a liquid as the routines do, from where an earlier routine left it.
struct Pourer : hx::TitrationComponent {
  float level = -0.55f;
  // Stays at -1 until the routine has finished, so one that never ends fails the test.
  std::int64_t frames = -1;

  Routine pour() {
    const std::int64_t first = scene().frame();
    co_await levelLoop({level, -0.025f, "Liquid"}, 42, 0.01f);
    frames = scene().frame() - first;
  }
  void start() override { startRoutine(pour()); }
};

TEST(LevelLoop, TakesAFrameForEachStepOfLessThanAFrameAndCarriesTheLevelOn) {
  Fixture lab;
  Node& liquid = lab.root.addChild("Liquid");
  liquid.add<MeshRenderer>(nullptr);
  auto& pourer = lab.root.add<Pourer>();
  // Leaves room for the 42 steps expected. They lower the level by 42 * 0.025 = 1.05, from -0.55
  // to -1.60.
  lab.frames(60);
  EXPECT_EQ(pourer.frames, 42);
  EXPECT_NEAR(pourer.level, -0.55f - 1.05f, 1e-5f);
  EXPECT_EQ(liquid.get<MeshRenderer>().material.textureOffset, Vec2(0, pourer.level));
}

// A pipette `pipette` under `root`, in which `rising` has just been shown beside the hidden `still`.
struct Drawing {
  Drawing(const char* root, const char* pipette, const char* rising, const char* still)
      : lab([=, this](Scene& scene) {
          Node& holder = scene.add(root).addChild(pipette);
          liquid = holder.addChild(rising);
          liquid->add<MeshRenderer>(nullptr);
          liquid->add<hx::XSQ_YM>();
          atRest = holder.addChild(still).hide();
        }) {}

  // Counts from the previous call, not from the start: levelAfter(1) followed by levelAfter(3)
  // reads the level after four seconds.
  float levelAfter(float seconds) {
    lab.student.wait(seconds);
    return liquid->get<MeshRenderer>().material.textureOffset.y;
  }

  // Must stay declared before `lab`: the constructor of `lab` runs the builder, which assigns both
  // references, and they have to exist by then.
  Ref<Node> liquid, atRest;
  Rehearsal lab;
};

TEST(XSQ_YM, DrawsAndSetsTheLiquidAsItsNameSays) {
  struct Case {
    const char *root, *pipette, *rising, *still;
    float afterOneSecond, atLast;
    bool swaps;
  };
  // The last row repeats the names of the first under another root: the liquid moves alike, but
  // the nodes are not swapped. The three KI rows share a root and pipette, so there the name of
  // the liquid alone makes the difference.
  constexpr Case kCases[] = {
      {"LSM", "XLG_LSM", "XSQ_XLG_YM2", "XSQ_XLG_YM", -0.61f, -0.75f, true},
      {"LiuSuan", "XLG_LiuSuan", "XSQ_LiuSuan_YM2", "XSQ_LiuSuan_YM", -0.61f, -0.75f, true},
      {"KI_F", "XLG_KI", "XSQ_KI_YM3", "XSQ_KI_YM", -0.61f, -0.75f, true},
      {"KI_F", "XLG_KI", "XSQ_KI_YM2", "XSQ_KI_YM", -0.61f, -1, false},
      {"KI_F", "XLG_KI", "XSQ_KI_YM", "Other", 0, -0.75f, false},
      {"Elsewhere", "XLG_LSM", "XSQ_XLG_YM2", "XSQ_XLG_YM", -0.61f, -0.75f, false},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(std::string(row.root) + ' ' + row.rising);
    Drawing drawing(row.root, row.pipette, row.rising, row.still);
    // The level is still on its way after one second, so the tolerance is wider than at the end.
    EXPECT_NEAR(drawing.levelAfter(1), row.afterOneSecond, 0.015f);
    EXPECT_NEAR(drawing.levelAfter(3), row.atLast, 1e-3f);
    EXPECT_EQ(drawing.atRest->shown(), row.swaps);
    EXPECT_EQ(drawing.liquid->shown(), !row.swaps);
    EXPECT_THAT(drawing.lab.surprises(), ::testing::IsEmpty());
  }
}

TEST(XSQ_YM, DoesNotGoOnAfterItWasHidden) {
  Drawing drawing("LSM", "XLG_LSM", "XSQ_XLG_YM2", "XSQ_XLG_YM");
  const float stoppedAt = drawing.levelAfter(0.5f);
  // No frame passes between hiding and showing, yet the movement must be over for good: after four
  // more seconds the level is exactly the same and the swap has not happened.
  drawing.liquid->hide();
  drawing.liquid->show();
  EXPECT_EQ(drawing.levelAfter(4), stoppedAt);
  EXPECT_FALSE(drawing.atRest->shown());
}

TEST(ZXP_B_YM, FillsTheFlaskOnlyTheFirstTimeItIsShown) {
  Ref<Node> liquid;
  Rehearsal lab([&](Scene& scene) {
    liquid = scene.add("ZXP").addChild("GKPYMYM");
    liquid->add<MeshRenderer>(nullptr);
    liquid->add<hx::ZXP_B_YM>();
  });
  const auto level = [&] { return liquid->get<MeshRenderer>().material.textureOffset.y; };
  // The Rehearsal has already run its first frame here; the level falls from 0.38 to 0.02 within
  // the next second.
  EXPECT_NEAR(level(), 0.38f, 1e-4f);
  lab.student.wait(1);
  EXPECT_NEAR(level(), 0.02f, 1e-4f);
  liquid->hide();
  // Lets the application run once with the liquid hidden before it is shown again.
  lab.student.frame();
  liquid->show();
  lab.student.wait(1);
  EXPECT_NEAR(level(), 0.02f, 1e-4f);
}

}  // namespace
}  // namespace waterlab::testing
