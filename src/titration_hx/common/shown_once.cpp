/*
 * Plays timed routines from start(): one moves the liquid in a pipette and swaps in its still
 * version, the other brings the burette back after its rinse. Which pauses and swaps apply depends
 * on the object's name.
 */
#include "titration_hx/common/shown_once.h"

namespace waterlab::hx {
namespace {

struct Swap {
  std::string_view rising, root, pipette, still;
};

constexpr Swap kSwaps[] = {
    {"XSQ_XLG_YM2", "LSM", "XLG_LSM", "XSQ_XLG_YM"},
    {"XSQ_LiuSuan_YM2", "LiuSuan", "XLG_LiuSuan", "XSQ_LiuSuan_YM"},
    {"XSQ_KI_YM3", "KI_F", "XLG_KI", "XSQ_KI_YM"},
};

}  // namespace

void XSQ_YM::start() {
  startRoutine(ie());
  setLevel(node(), 0);
}

// The level falls to -1 in 100 steps, then rises by 5 times 0.05 to -0.75. XSQ_KI_YM2 stops at -1
// and is not swapped.
Routine XSQ_YM::ie() {
  if (name() == "XSQ_KI_YM") co_await seconds(1);
  co_await levelLoop({shu, -0.01f, node()}, 100, 0.01f);
  co_await seconds(0.5f);
  if (name() == "XSQ_KI_YM2") co_return;
  co_await levelLoop({shu, 0.05f, node()}, 5, 0.1f);
  swapForStillLiquid();
}

void XSQ_YM::swapForStillLiquid() {
  for (const Swap& swap : kSwaps) {
    // A missing root skips the row.
    const Node* root = swap.rising == name() ? tryFind(swap.root) : nullptr;
    if (!root) continue;
    root->child(swap.pipette).child(swap.rising).hide();
    root->child(swap.pipette).child(swap.still).show();
  }
}

void ShuiPing_SSDDG::start() {
  Wexo_Camera = find("Main Camera");
  startRoutine(bringBuretteBack());
}

Routine ShuiPing_SSDDG::bringBuretteBack() {
  co_await seconds(3);
  show(Wexo_Camera);
  show("DDG/SuanDDG_F");
  hide("ShuiGuanTaoCan/ShuiPing_SSDDG");
  aim({.target = find("DDG/SuanDDG_F")});
}

}  // namespace waterlab::hx
