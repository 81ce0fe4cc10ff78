/*
 * Runs the titrations in which the student turns the stopcock with the pointer, and the boiling
 * between the second and the last. A press on the stopcock sets the drag flag of the titration
 * that is due, the drag methods follow the pointer, and Up_Wexo clears the flags on release. The
 * first titration ends when the button is released with the stopcock closed; the other two end
 * within the drag, as soon as closedAgain reports it. The hint tells whether the stopcock has been
 * opened yet.
 */
#include "titration_hx/hx0/hints.h"
#include "titration_hx/hx0/hx0.h"

namespace waterlab::hx {
namespace {

constexpr char kStopcock[] = "DDG/SSDDG/SSDDGKG";
constexpr char kDrip[] = "DDG/DDG_GKP/shudi__DDG";

// Turned by an angle a from closed, the stopcock's rotation is (0, sin a/2, cos a/2, 0). So this threshold
// opens it between 11.5 and 168.5 degrees.
constexpr float kOpening = 0.1f;

}  // namespace

void HX0::clickStandBase() {
  if (!hit("DDG_GKP")) return;
  at(hint::kPutFlaskUnderBurette, [&] {
    hide("ZM/GKP_ZM_1");
    show(Wexo_GKP_DDJ);
    run(Wexo_GKP_DDJ_ie());
  });
  at(hint::kPutFlaskBack, [&] {
    aim({.target = find("DDG/SSDDG"), .distance = 4, .heading = 0, .pitch = 0});
    enable<Animator>(Wexo_GKP_DDJ);
    get<Animator>(Wexo_GKP_DDJ).play("GKP_DDJ");
    // The flask must be shown before swapSolution, which looks it up by name and does nothing
    // while it is away; clickStove hid it.
    show(Wexo_GKP_DDJ);
    swapSolution("DS2", "DS3");
    hide("DCL/GKP_DCL");
    setHint(hint::kStartLastTitration);
  });
}

Routine HX0::Wexo_GKP_DDJ_ie() {
  aim({.target = find("GKP_DDJ")});
  swapSolution("DS", "DS2");
  co_await seconds(1);
  setHint(hint::kStartFirstTitration);
  aim({.target = find("DDG/SSDDG"), .distance = 3, .heading = 0, .pitch = 0});
  // Lets clickStopcock begin a drag of the first titration. Up_Wexo clears it when that titration
  // is over.
  SSDDG_KG_bool = true;
  setBool("GKP_DDJ", "yes2", true);
}

void HX0::clickStove() {
  if (!hit("DCL")) return;
  at(hint::kBoil, [&] {
    show("DCL/GKP_DCL");
    hide(Wexo_GKP_DDJ);
    aim({.target = find("DCL/GKP_DCL"), .distance = 5, .heading = 0, .pitch = 24});
    run(DCL_ie());
  });
}

Routine HX0::DCL_ie() {
  Vec3 color{0.8f, 0, 0.4f};
  // Replaces kBoil before the first wait, so that another click on the stove does not start a
  // second heating.
  setHint(hint::kHeating);
  // The colour runs from (0.8, 0, 0.4) to (1, 0.9, 0) in 100 steps of 0.1 s, about ten seconds:
  // red gains 100 * 0.002 = 0.2, green 0.9, and blue loses 0.4.
  for (int i = 0; i < 100; ++i) {
    color += Vec3{0.002f, 0.009f, -0.004f};
    setColor("DCL/GKP_DCL/BS", {color, 1});
    co_await seconds(0.1f);
  }
  setHint(hint::kPutFlaskBack);
  aim({.target = find("ZM/ZM_V3"), .distance = 15, .heading = 0, .pitch = 3.5f});
}

void HX0::clickStopcock() {
  if (!hit("SSDDGKG")) {
    SSDDG_KG_bool2 = false;
    return;
  }
  orbitCamera().KeYiZhuan = false;
  if (hintIs(hint::kStartSecondTitration)) {
    SSDDG_KG_bool33_ok = true;
    log("SSDDG_KG_bool33_ok");
  }
  if (hintIs(hint::kStartLastTitration)) {
    SSDDG_KG_bool4_ok = true;
    SSDDG_KG_bool33_ok = false;
  }
  // A flag already set stays set; a new one needs its permission. At kStartLastTitration, for
  // example, SSDDG_KG_bool was cleared after the first titration and SSDDG_KG_bool33_ok just
  // above, so only SSDDG_KG_bool4 turns true.
  SSDDG_KG_bool2 |= SSDDG_KG_bool;
  SSDDG_KG_bool33 |= SSDDG_KG_bool33_ok;
  SSDDG_KG_bool4 |= SSDDG_KG_bool4_ok;
}

// Turns the stopcock with the pointer, and tells whether it is open.
bool HX0::turnStopcock() {
  Node& stopcock = find(kStopcock);
  stopcock.rotate(-input().mouseY(), kRight);
  const Quat rotation = stopcock.rotation();
  // At 5 degrees y is 0.04 and at 175 degrees z is 0.04, so both count as closed; at 90 degrees
  // both are 0.71 and it is open.
  return rotation.y > kOpening && rotation.z > kOpening;
}

// Does nothing while the flask is away on the stove.
void HX0::swapSolution(const char* hidden, const char* shown) {
  const Node* flask = tryFind("GKP_DDJ");
  if (!flask) return;
  hide(flask->child(hidden));
  show(flask->child(shown));
}

void HX0::dragFirstTitration() {
  const bool open = turnStopcock();
  // Done in the first drag frame only, since the hint has changed by the next one. The pointer's
  // speed in that frame picks the solution to show.
  if (hintIs(hint::kStartFirstTitration)) {
    setHint(hint::kStopFirstTitration);
    swapSolution("DS2", input().mouseY() > -0.1f ? "GKPYMYM2" : "DS3");
  }
  // std::exchange returns the old value, so the first open frame may only set SSDDGKG_bool22, and
  // the drip shows from the next one.
  if (!open)
    hide(kDrip);
  else if (std::exchange(SSDDGKG_bool22, true))
    show(kDrip);
}

void HX0::Up_Wexo() {
  if (!input().primary().up) return;
  SSDDG_KG_bool2 = SSDDG_KG_bool33 = SSDDG_KG_bool4 = false;
  // Letting go with the stopcock open leaves the hint alone, so the student can take hold again
  // and close it.
  if (find(kStopcock).rotation().y < kOpening && hintIs(hint::kStopFirstTitration)) {
    setHint(hint::kReadFirstEndPoint);
    SSDDG_KG_bool = false;
    disable<Animator>(Wexo_GKP_DDJ);
  }
}

// One drag frame of the second or last titration; true when the stopcock was open and is closed again.
bool HX0::closedAgain(bool& wasClosed, hint::Hint whileOpen) {
  if (turnStopcock()) {
    setHint(whileOpen);
    show(kDrip);
    return false;
  }
  // The first closed frame is only noted. After that, a closed frame counts only if the hint is
  // already whileOpen, that is, if the stopcock was opened before; a drag that has not opened it
  // yet ends nothing. The caller then sets another hint, so the end is reported once.
  if (!std::exchange(wasClosed, true)) return false;
  hide(kDrip);
  if (!hintIs(whileOpen)) return false;
  disable<Animator>(Wexo_GKP_DDJ);
  swapSolution("DS3", "DS2");
  return true;
}

void HX0::dragSecondTitration() {
  if (closedAgain(SSDDGKG_bool33, hint::kStopSecondTitration)) {
    SSDDG_KG_bool33 = false;
    aim({.target = find("ZM/ZM_V3"), .distance = 11, .heading = 0, .pitch = 24});
    setHint(hint::kBoil);
  } else if (hintIs(hint::kStopSecondTitration)) {
    swapSolution("DS3", "DS2");
  }
}

void HX0::dragLastTitration() {
  if (!closedAgain(SSDDGKG_bool44, hint::kStopLastTitration)) return;
  // Ends the drag at once, without waiting for the button to be released.
  SSDDG_KG_bool4 = false;
  show("DDG/SSDDG/XSQ_XLG_YM3");
  hide("DDG/SSDDG/XSQ_XLG_YM2");
  aim({.target = find("DDG/SSDDG/KD6"), .distance = 3, .heading = 0, .pitch = 0});
  setHint(hint::kRecordLastReading);
}

}  // namespace waterlab::hx
