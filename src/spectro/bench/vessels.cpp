/*
 * Simulates pouring as small steps of a liquid's texture offset. In update() a bottle or tube
 * decides whether a pour is due and passes it to the vessels whose CaoZuo is set. Each vessel
 * lowers its level, notes when it is full, and then prompts the student, stops the source or
 * reports. BuShu decides which pours are possible, so one bottle serves tubes in one step and
 * cuvettes in another.
 */
#include "spectro/bench/vessels.h"

namespace waterlab::spectro {
namespace {

void fillOperatedTubes(const Bench& bench) {
  for (const Ref<BiSeGuan>& tube : bench.GBBiXueGuan)
    if (tube->CaoZuo) tube->TianJiaChunShui();
}

}  // namespace

void BiSeGuan::TianJiaChunShui() {
  if (ASS.BuShu != Step::Water && ASS.BuShu != Step::Sample) return;
  // Compared as double: a level of exactly -0.44f lies just above -0.44, so it takes one more step
  // although it already counts as full.
  if (double(level()) > -0.44) level() -= 0.01f;
  ChunShuiMan = level() <= -0.44f;
  if (!ChunShuiMan) return;
  if (ASS.BuShu == Step::Water) {
    ASS.setNotice(hint::kVesselFull);
    ASS.TiShi(hint::putBackTubeAndWater());
  } else {
    // Stop the bottle before reporting, because the report marks the next tube as operated and a
    // bottle still pouring would go on to fill it.
    ASS.GBShuiYang->isDown = false;
    ASS.PlayBuZhou("运行", false);
  }
}

void BiSeGuan::onMouseDown() {
  if (mayPour()) beginHold(scene());
}

void BiSeGuan::onMouseUp() {
  if (mayPour()) isDown = false;
}

void BiSeGuan::update() {
  if (!mayPour() || !stepDue(scene())) return;
  for (const Ref<BiSeMin>& cuvette : {ASS.GBBiSeMin1, ASS.GBBiSeMin2})
    if (cuvette->CaoZuo) cuvette->ShiRun ? cuvette->JiaShui2() : cuvette->JiaShui1();
}

// One step of any of the three fills, and what they have in common once the cuvette is full.
bool BiSeMin::fillsUp(bool& full) {
  // From kEmpty this takes about sixteen steps, 0.5 - 16 × 0.05 = -0.3; float rounding decides
  // whether one more is needed.
  constexpr double kFull = -0.3;
  if (ASS.BuShu != Step::Measuring) return false;
  if (level() > kFull) level() -= 0.05f;
  full = level() <= kFull;
  if (full) {
    ASS.GBChunShui->JiaShui = false;
    ASS.setNotice(hint::kVesselFull);
  }
  return full;
}

void BiSeMin::JiaShui() {
  if (!fillsUp(ChunShuiMan)) return;
  setClickable(*GBChunShuiWeiZhi, true);
  ASS.TiShi(0, hint::kPutBackWater);
}

void BiSeMin::JiaShui1() {
  if (!fillsUp(ShiRunMan)) return;
  ASS.TiShi(0.5f, hint::kEmptyCuvette);
  setClickable(node(), true);
  // With Dian cleared too, a new press cannot pour until a step arms the tube again.
  for (const Ref<BiSeGuan>& tube : ASS.GBBiXueGuan) tube->Dian = tube->isDown = false;
}

void BiSeMin::JiaShui2() {
  if (!fillsUp(ShiJiMan)) return;
  ASS.TiShi(0.5f, hint::kPutBackTube);
  ShiJi = true;
  setClickable(*ASS.GBBiSeGuanJiaZi, true);
}

void ChunShui::onMouseDown() {
  if (!inUse()) return;
  // At a tube the first press counts as taking the bottle; at a cuvette, the first that pours.
  const bool atTube = ASS.BuShu == Step::Water;
  if (!KG) report(KG = atTube);
  if (!JiaShui) return;
  KG = true;
  beginHold(scene());
}

void ChunShui::onMouseUp() {
  if (inUse() && JiaShui) isDown = false;
}

void ChunShui::update() {
  if (ASS.BuShu == Step::Water && stepDue(scene())) fillOperatedTubes(ASS);
  if (ASS.BuShu != Step::Measuring || !Dian || !JiaShui || !stepDue(scene())) return;
  for (const Ref<BiSeMin>& cuvette : {ASS.GBBiSeMin1, ASS.GBBiSeMin2})
    if (cuvette->CaoZuo) cuvette->JiaShui();
}

void ShuiYang::onMouseDown() {
  // KG allows one report for each trip; MoveToShuiYang() clears it when the bottle is back.
  if (ASS.BuShu != Step::Sample || !Dian || KG) return;
  KG = true;
  report();
}

void ShuiYang::update() {
  if (isDown) fillOperatedTubes(ASS);
}

}  // namespace waterlab::spectro
