/*
 * Plays a cap's animation forwards to open and backwards to close, then updates its container.
 */
#include "spectro/bench/caps.h"

#include "engine/animation/animator.h"

namespace waterlab::spectro {

Routine GaiZi::turnOver() {
  const bool opens = !FaparentObject.Bool_GaiZi;
  setClickable(node(), false);
  runState(node(), state_, opens ? 1 : -1);
  co_await seconds(opens ? 1.1f : 0.5f);
  setClickable(node(), false);
  node().get<Animator>().setEnabled(false);
  FaparentObject.Bool_GaiZi = opens;
  // Reported after the flag changes; an opening is not reported.
  if (!opens) report();
}

}  // namespace waterlab::spectro
