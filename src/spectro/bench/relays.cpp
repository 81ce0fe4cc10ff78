/*
 * Turns presses on plain bench objects into reports. The objects differ in when they report: on
 * every press, once only, or, for the bench top, only in steps where something can be put down.
 */
#include "spectro/bench/relays.h"

#include "spectro/bench/vessels.h"

namespace waterlab::spectro {

void TongYong::onMouseDown() {
  report();
  if (name() == "试管架子") setClickable(node(), true);
  if (name() == "纯水位置") {
    setClickable(node(), false);
    ASS.setNotice("");
  }
}

void WeiZhi::onMouseDown() {
  if (KG) return;
  setClickable(node(), false);
  report();
  ASS.setNotice("");
  KG = true;
}

void DianJi::onMouseDown() {
  KG = !BoolMoShi || !KG;
  report(KG);
}

void ZuoMian::onMouseDown() {
  // The flag passed in says what counts as ready, and tubes not being operated stay silent
  // whatever their flags.
  const auto reportOperatedTubes = [this](bool BiSeGuan::*ready) {
    for (const Ref<BiSeGuan>& tube : ASS.GBBiXueGuan)
      if (tube->CaoZuo && (*tube).*ready) report();
  };
  switch (ASS.BuShu) {
    case Step::Water:
      ASS.setNotice("");
      return reportOperatedTubes(&BiSeGuan::ChunShuiMan);
    case Step::Shaking:
      return reportOperatedTubes(&BiSeGuan::YaoHuang);
    case Step::PutAwayStandard:
    case Step::PutAwaySecondReagent:
    case Step::PutAwayThirdReagent:
      return report();
    default:
      return;
  }
}

}  // namespace waterlab::spectro
