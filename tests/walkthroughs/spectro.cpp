/*
 * Plays three photometry experiments through the screen, one hint at a time. `walkthrough` pairs a
 * shared Analyst with a check on the finished scene; `follow` looks the hint up in a map that the
 * constructor fills and runs the action stored there. Those actions share state, such as the tube
 * and solution in hand, the volume delivered and the number of readings recorded, so they rely on
 * hints arriving in the order of the experiment. The functions at the end read the displays and
 * turn the dials.
 */
#include "walkthroughs/spectro.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/text/print.h"
#include "engine/ui/input_field.h"
#include "spectro/bench/hints.h"
#include "support/walkthrough.h"

namespace waterlab::testing::photometry {
namespace {

using namespace spectro::hint;
using spectro::kTubes;
using spectro::Solution;

bool inView(const Student& student, std::string_view path) {
  const Node* node = student.scene().tryFind(path);
  return node && node->shown();
}

int wavelengthShown(const Student& student) {
  return std::stoi(student.scene().find("分光光度计/Wavelength").get<TextMesh>().text());
}

// The second test reads the display afresh, so an overshoot on the way up is taken back: with a
// goal of 420 and a display that jumps from 419 to 422, Down is held until 420 or less is shown.
void dial(Student& student, const std::string& arrows, int goal, int (*shown)(const Student&)) {
  if (shown(student) < goal) student.hold(arrows + "Up", [&] { return shown(student) >= goal; });
  if (shown(student) > goal) student.hold(arrows + "Down", [&] { return shown(student) <= goal; });
}

std::string tubeName(int tube) { return "比色管" + std::to_string(tube); }

// Follows the hints, and the content panel where they are silent. All else comes from the screen: the table
// of volumes, the displays and lamps, where the caps lie, and what responds to the pointer.
class Analyst {
 public:
  // The actions capture `this`, so an Analyst must stay at one address once built; `walkthrough`
  // keeps it behind a shared pointer. The experiment is held by reference and has to outlive it.
  Analyst(const spectro::Experiment& experiment, std::vector<std::string> readings)
      : experiment_(experiment), expectedReadings_(std::move(readings)) {
    learnPipetting();
    learnFilling();
    learnMeasuring();
  }

  void follow(Student& student, const std::string& hint) {
    student_ = &student;
    // Stores the new hint before any action runs, because `hintChanged` compares the screen with
    // `hint_`. `again` means that the same hint has come twice in succession.
    const bool again = std::exchange(hint_, hint) == hint;
    const auto action = actions_.find(hint);
    if (action == actions_.end()) throw Stuck("the walkthrough does not know this hint");
    // A late hint may have replaced the one that the button belongs to.
    if (again && hint == kPutBackShaken && clickIfThere("IKnow")) return;
    // After looking around in vain, the way back to the view of the whole bench.
    if (again && !inView(student, "VolumeUp") && clickIfThere("试剂架")) student.wait(1);
    action->second();
  }

 private:
  void on(const std::string& hint, std::function<void()> action) {
    // `emplace` keeps the first action registered for a hint; a second one for the same text has
    // no effect.
    actions_.emplace(hint, std::move(action));
  }
  const Node& object(const std::string& path) const { return student_->scene().find(path); }
  bool hintChanged() const { return object("Canvas/CZTSBI/TSKT").get<Text>().text != hint_; }

  void waitForStillBench() {
    const auto still = [&] {
      // The animators are collected on one frame in ten. On the others a lone null pointer stands
      // in, which the test below counts as moving, so the bench is never taken for still without a
      // look.
      const auto animators = student_->scene().frame() % 10 ? std::vector<Animator*>{nullptr}
                                                            : student_->scene().all<Animator>();
      return std::none_of(animators.begin(), animators.end(), [](Animator* a) { return !a || a->moving(); });
    };
    student_->waitUntil(still, 8);
    student_->wait(1.2f);
  }

  void leaveCloseUps() {
    if (inView(*student_, "WavelengthUp")) student_->click(kKnob);
    student_->wait(0.6f);
    if (glm::distance(object("Main Camera").position(), object("显示屏").position()) > 5) return;
    student_->click("显示屏");
    student_->wait(1);
  }

  // Tries the present view first and leaves a close-up only if the target has no spot there. The
  // view may therefore have changed even when the answer is false.
  bool canReach(const std::string& target) {
    if (student_->spot(target)) return true;
    leaveCloseUps();
    return student_->spot(target).has_value();
  }

  bool clickIfThere(const std::string& target) {
    const bool there = canReach(target);
    if (there) student_->clickAt(*student_->spot(target));
    return there;
  }

  void click(const std::string& target) {
    canReach(target);
    student_->click(target);
  }

  // For hints that name several things in a row, some of which may have been done.
  void clickInTurn(std::initializer_list<std::string> targets) {
    for (const std::string& target : targets) {
      // Once the hint has moved on, the remaining targets are left alone, because they belong to a
      // step that is over.
      if (!hintChanged() && clickIfThere(target)) waitForStillBench();
    }
  }

  void setCap(const std::string& cap, bool open) {
    // A cap lower than 0.5 counts as lying on the bench, off its vessel. The click toggles it, so
    // it is made only if the state differs from `open`.
    const bool liesOnBench = object(cap).position().y < 0.5f;
    if (liesOnBench != open && clickIfThere(cap)) student_->wait(1.2f);
  }

  void holdUntilNextHint(const std::string& target) {
    canReach(target);
    student_->hold(
        target, [&] { return hintChanged(); }, 8);
  }

  int volumeInTable(int tube) const {
    const auto& cells = object("Canvas/ShiYanShuJu/Volumes").children();
    // The cells run row by row, with a heading row and a heading column. With eight tubes a row
    // has nine cells, so tube 3 of a solution numbered 0 is cell 1 * 9 + 3 = 12.
    return std::stoi(cells.at((solution_ + 1) * (kTubes + 1) + tube)->child("Text").get<Text>().text);
  }

  void aspirate() {
    // Tube 3 gets its standard in two draws.
    const int missing = volumeInTable(tube_) - added_;
    const bool halves = solution_ == spectro::kStandard && tube_ == 3 && added_ == 0;
    // Integer division loses nothing: of 301, the first draw takes 150 and the second the 151
    // still missing.
    dialVolume(*student_, halves ? missing / 2 : missing);
    student_->click(kPlunger);
  }

  // The tube that a hint names is the one being worked on; the gun's display says how much it is about to
  // get.
  void carryToTube(int tube) {
    // Assigned, not added, so a repeated hint does not count the volume twice. `takeBottle` adds
    // it to the tube's total later.
    if (pipetting_) carried_ = volumeShown(*student_);
    setCap(tubeName(tube) + "/Line011", true);
    if (!pipetting_) waitForStillBench();
    click(tubeName(tube));
  }

  void takeBottle(Solution solution) {
    const spectro::Dosing& dosing = experiment_.dosings[solution];
    // `exchange` stands first so that `pipetting_` is set whichever way the test goes. A new round
    // or another solution starts at that solution's first tube with nothing counted.
    if (!std::exchange(pipetting_, true) || solution != solution_) {
      solution_ = solution;
      tube_ = dosing.firstTube;
      added_ = carried_ = 0;
    }
    // Books the volume carried and zeroes it, so that it counts once. With 300 in the table for
    // tube 3, the first 150 leaves `tube_` at 3; the second makes 300, and `tube_` becomes 4 with
    // `added_` back at 0.
    added_ += std::exchange(carried_, 0);
    if (added_ == volumeInTable(tube_)) {
      ++tube_;
      added_ = 0;
    }
    if (object(dosing.bottle + "/Line33").shown()) setCap(dosing.bottle + "/Line33", true);
    click(dosing.bottle);
  }

  void putAway(Solution solution) {
    pipetting_ = false;
    const std::string cap = experiment_.dosings[solution].bottle + "/Line33";
    if (!experiment_.dosings[solution].movesBottle()) return clickInTurn({"移液枪", "吸头", "位置", cap});
    clickInTurn({"桌子", cap});
    if (solution != spectro::kStandard)
      clickInTurn({"移液枪", "吸头", solution == spectro::kSecondReagent ? "盒子" : "位置"});
  }

  void learnPipetting() {
    for (const std::string& hint :
         {std::string(kIntro), {kTubesAreClean}, {kSeeTable}, letColorDevelop(experiment_)})
      on(hint, [this] { click("IKnow"); });
    on(kMountTip, [this] { clickInTurn({"移液枪", "盒子"}); });
    for (Solution solution : spectro::kSolutions) {
      // The qualified names pick the functions that make the hint texts; unqualified, the members
      // of the same name would hide them.
      on(spectro::hint::takeBottle(experiment_, solution), [this, solution] { takeBottle(solution); });
      on(spectro::hint::putAway(experiment_, solution), [this, solution] { putAway(solution); });
    }
    on(setVolume(), [this] { aspirate(); });
    on(dispense(), [this] { click(kPlunger); });
    on(kPutGunDown, [this] { clickInTurn({"移液枪", "吸头", "位置"}); });
  }

  void learnFilling() {
    for (int tube = 1; tube <= kTubes; ++tube) {
      for (const std::string& hint : {pipetteInto(tube), liftTube(tube)})
        on(hint, [this, tube] { carryToTube(tube); });
      on(shake(tube), [this, tube] {
        setCap(tubeName(tube) + "/Line011", false);
        click(tubeName(tube));
      });
    }
    on(takeWater(), [this] { click("纯水"); });
    on(addWater(), [this] { holdUntilNextHint("纯水"); });
    on(putBackTubeAndWater(), [this] { click("桌子"); });
    on(takeSample(), [this] { click("水样"); });
    on(kPutBackShaken, [this] { click("桌子"); });
  }

  void takeAndPour(const std::string& vessel) {
    clickInTurn({vessel});
    // The click may already have brought the next hint, and holding the vessel would then act on a
    // step that is over.
    if (!hintChanged()) holdUntilNextHint(vessel);
  }

  void useChamber() {
    waitForStillBench();
    // The height of a point fixed to the lid tells how it is turned. From 1.5 up the lid is left
    // alone, since the same click is what closes it under kCloseLid.
    if (object(kLid).toWorld(-kForward).y < 1.5f) clickInTurn({kLid});
    click("分光盒子");
  }

  void selectMode(const std::string& mode) {
    for (int i = 0; i < 4 && !inView(*student_, "Console/" + mode); ++i) clickIfThere("功能键");
  }

  void record(int tube) {
    student_->chooseFromMenu("实验数据");
    student_->click("Readings/A" + std::to_string(tube));
    student_->type(reading_);
    student_->click("ShiYanShuJu/Close");
  }

  // The lever locks when the reading is there.
  void takeReading() {
    for (int move = 0; move < 4 && clickIfThere("拉杆"); ++move) student_->wait(1.2f);
    const std::string shown = readingShown(*student_);
    // Returning here leaves `read_` alone, so the measurement itself waits until a later hint
    // calls again.
    if (shown == "0.25") return click("0");
    if (read_ < expectedReadings_.size() && shown == expectedReadings_[read_]) {
      reading_ = shown;
      // `read_` counts the readings recorded and is also the index of the next one. Tube 1 has
      // none: the first reading, index 0, makes `read_` 1 and goes to field A2.
      record(int(++read_) + 1);
    } else if (shown != reading_) {
      // A display equal to the last recorded reading is accepted, since the hint can come again
      // after recording. Anything else stops the walkthrough.
      throw Stuck("the display reads " + shown);
    }
    read_ < expectedReadings_.size() ? useChamber() : plotCurve();
  }

  void plotCurve() {
    student_->chooseFromMenu("实验数据");
    for (int point = 1; point <= 6; ++point) student_->click("Dian" + std::to_string(point));
  }

  void learnMeasuring() {
    for (Hint hint : {kTakeFirstCuvette, kTakeSecondCuvette}) on(hint, [this] { click("比色皿盒"); });
    on(kWashCuvette, [this] { takeAndPour("纯水"); });
    on(kPutBackWater, [this] { click("纯水位置"); });
    on(kEmptyCuvette, [this] { click(object("比色皿1").position().y < 0.01f ? "比色皿1" : "比色皿2"); });
    for (int tube = 1; tube <= kTubes; ++tube) {
      on(rinseCuvette(tube), [this, tube] {
        // Remembered for kFillCuvette, whose fixed text cannot name the tube.
        tube_ = tube;
        setCap(tubeName(tube) + "/Line011", true);
        takeAndPour(tubeName(tube));
      });
    }
    on(kFillCuvette, [this] { holdUntilNextHint(tubeName(tube_)); });
    on(kPutBackTube, [this] { click("试管架子"); });
    on(kInsertCuvette, [this] { useChamber(); });
    on(kCloseLid, [this] { click(kLid); });
    on(setWavelength(experiment_), [this] {
      canReach(kKnob);
      dialWavelength(*student_, experiment_.wavelength);
      // `dialWavelength` leaves the close-up open; this click closes it.
      student_->click(kKnob);
    });
    on(kSetFullScale, [this] {
      selectMode("透射比");
      click("100");
    });
    on(kSetZero, [this] {
      for (int move = 0; move < 2 && readingShown(*student_) != "0.25"; ++move) clickInTurn({"拉杆"});
      click("0");
    });
    on(kFirstReading, [this] {
      selectMode("吸光度");
      takeReading();
    });
    for (Hint hint : {kNextReading, kLastReading}) on(hint, [this] { takeReading(); });
    on(kFinished, [this] { click("IKnow"); });
  }

  const spectro::Experiment& experiment_;
  const std::vector<std::string> expectedReadings_;
  std::map<std::string, std::function<void()>> actions_;
  Student* student_ = nullptr;
  std::string hint_, reading_;
  bool pipetting_ = false;
  Solution solution_ = spectro::kStandard;
  int tube_ = 1;
  int added_ = 0, carried_ = 0;  // µL in that tube, and on the way there.
  std::size_t read_ = 0;
};

// It counts as finished only with the seven readings, as the display showed them, in the data panel.
Walkthrough walkthrough(const spectro::Experiment& experiment, std::vector<std::string> readings) {
  const auto analyst = std::make_shared<Analyst>(experiment, readings);
  return {.hintLabel = "Canvas/CZTSBI/TSKT",
          .follow = [analyst](Student& student, const std::string& hint) { analyst->follow(student, hint); },
          .finished =
              [readings](const Scene& scene, const std::string& hint) {
                if (hint != kFinished || !scene.tryFind("Tidied")) return false;
                for (int tube = 2; tube <= kTubes; ++tube) {
                  const Node& field = scene.find("Canvas/ShiYanShuJu/Readings/A" + std::to_string(tube));
                  // Compared as text, so "0.08" and "0.080" would differ. Tube 2 is matched with
                  // `readings[0]`, which means the list needs kTubes - 1 entries.
                  if (field.get<InputField>().text() != readings[tube - 2]) return false;
                }
                return true;
              }};
}

const WalkthroughOf kAmmonia("4", [] {
  return walkthrough(spectro::ammonia(), {"0.032", "0.072", "0.108", "0.178", "0.244", "0.334", "0.145"});
});
const WalkthroughOf kNitrite("5", [] {
  return walkthrough(spectro::nitrite(), {"0.018", "0.038", "0.072", "0.149", "0.218", "0.310", "0.360"});
});
const WalkthroughOf kPhosphate("6", [] {
  return walkthrough(spectro::phosphate(), {"0.046", "0.08", "0.132", "0.173", "0.212", "0.310", "0.360"});
});

}  // namespace

int volumeShown(const Student& student) {
  std::string digits;
  // The children start with the lowest digit, so each is put in front of the ones before: 0, 5, 1
  // gives 150. Leading zeros vanish in `stoi`.
  for (auto& digit : student.scene().find(kScreen).children())
    digits.insert(0, digit->get<TextMesh>().text());
  return std::stoi(digits);
}

std::string readingShown(const Student& student) {
  return student.scene().find("显示屏/Reading").get<TextMesh>().text();
}

void dialVolume(Student& student, int microlitres) {
  if (!inView(student, "VolumeUp")) student.click(kScreen);
  dial(student, "Volume", microlitres, volumeShown);
}

void dialWavelength(Student& student, int nanometres) {
  if (!inView(student, "WavelengthUp")) student.click(kKnob);
  dial(student, "Wavelength", nanometres, wavelengthShown);
}

}  // namespace waterlab::testing::photometry
