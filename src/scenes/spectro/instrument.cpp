/*
 * Makes the parts of the spectrophotometer respond to presses: the chamber with its lid and lever,
 * three keys, the wavelength knob and the display. The model is built first; its parts then get
 * press boxes and behaviour components, which are handed to the shared controller. The knob has to
 * be wired before the display's close-up, because the close-up takes the knob from the controller.
 */
#include "engine/physics/collider.h"
#include "scenes/labware/spectrophotometers.h"
#include "scenes/spectro/stations.h"

namespace waterlab::scenes::photometry {
namespace {

constexpr float kArrowHoldPeriod = 0.06f;  // Short enough for one click to make one step.

void chamber(spectro::Controller& rules, const Spectrophotometer& model) {
  // Its box encloses those of the cuvettes in it.
  auto& chamber = clickableLater(model.chamber, {{-0.75f, -0.2f, -1.02f}, {0.75f, 0.95f, 0.8f}})
                      .add<spectro::hezi>(rules);
  // The lid's component is given the chamber's, so the chamber must be made first. Both press
  // boxes start switched off, while the lever's works from the start.
  clickableLater(model.lid, {{-0.76f, 0, -1.8f}, {0.76f, 0.27f, 0}}).add<spectro::FenGuangHeZi>(chamber);
  clip(model.lid, "HeZi2", 1.6f).turnBy(100, kRight);
  clip(model.lid, "HeZi1", 1.6f).goHome();
  rules.GBFenGuangHeZi = chamber;
  rules.GBFenGuangGaiZi = model.lid;

  rules.GBLaGan =
      clickable(model.lever, {{-0.35f, -0.35f, -0.6f}, {0.35f, 0.3f, 0}}).add<spectro::LaGan>(rules);
  clip(model.lever, "LaGan1", 1).shift(-kForward * 0.45f);
  clip(model.lever, "LaGan2", 1).goHome();
}

void keys(spectro::Controller& rules, const Spectrophotometer& model) {
  const auto key = [](Node& node) -> Node& {
    return clickable(node, {{-0.37f, -0.27f, -0.12f}, {0.37f, 0.3f, 0}});
  };
  rules.GBGongNengJian = key(model.functionKey).add<spectro::MianBan>(rules);
  rules.GBGongNengJian->lamps = model.lamps;
  rules.GBTiao100 = key(model.fullScaleKey).add<spectro::TiaoShu>(rules, model.display, "100.0", "100.0");
  rules.GBTiao0 = key(model.zeroKey).add<spectro::TiaoShu>(rules, model.display, "0.000", "BLA");
}

void knob(const Stage& stage, const Spectrophotometer& model) {
  auto& knob =
      clickable(model.knob, {{-0.4f, 0, -0.4f}, {0.4f, 0.4f, 0.4f}}).add<spectro::AnNiu>(stage.rules);
  const auto arrow = [&](bool left) -> Node& {
    Node& node = knobArrow(model.body, left ? "WavelengthUp" : "WavelengthDown", left ? -1 : 1,
                           left ? "增大" : "减小");
    // Both arrows act on the one knob. Exactly one of Zuo and You is set on each, and the arrow is
    // returned hidden.
    auto& repeat = clickable(node, {{-0.32f, -0.4f, -0.1f}, {0.32f, 0.4f, 0}}).add<spectro::XuanZhuan>(knob);
    repeat.Zuo = left;
    repeat.You = !left;
    repeat.delay = kArrowHoldPeriod;
    return node.hide();
  };
  knob.Zuo = arrow(true);
  knob.You = arrow(false);
  knob.Zhuan = model.knob.child("Dial");
  knob.Targetto = model.knob.addChild("KnobView", {0, 1.9f, 0.25f});
  knob.ManCameTo = measuringViewTarget(stage.bench, 6);
  knob.GuanBi = {model.screen, stage.overview.node(), stage.bench.child("桌子")};
  stage.rules.GBXuanZhuan = knob;
  // The text is rebuilt from knob.Seep while the instrument's body is shown, so a new value
  // reaches the window without a call from the code that changes it.
  whileShown(model.body,
             [&knob, &window = model.wavelength] { window.setText(std::to_string(knob.Seep) + " nm"); });
}

// The display can be looked at closely once the measurement has begun.
void closeUp(const Stage& stage, const Spectrophotometer& model) {
  Node& screen = clickableLater(model.screen, {{-1, -0.3f, -0.05f}, {1, 0.32f, 0}});
  onShown(stage.measuring, [&screen] { spectro::setClickable(screen, true); });
  auto& closeUp = screen.add<spectro::Cameto>(stage.rules);
  // The viewpoint lies two units back along the line of sight from one fixed point by the panel.
  // Only the pitch differs, so the distance from that point is 2 at either angle.
  const float pitch = stage.assay.rules.lockedView ? 5 : 30;
  closeUp.Targetto =
      model.body.addChild("PanelView", Vec3{0.3f, 1.05f, -1} - euler(pitch, 0, 0) * kForward * 2.f);
  closeUp.ManCameTo = measuringViewTarget(stage.bench, 7);
  closeUp.knob = stage.rules.GBXuanZhuan;
  closeUp.GuanBi = {stage.overview.node()};
}

}  // namespace

void instrumentStation(const Stage& stage) {
  const Spectrophotometer model = spectrophotometer(stage.bench, {"分光光度计", kInstrument});
  chamber(stage.rules, model);
  keys(stage.rules, model);
  knob(stage, model);
  closeUp(stage, model);
}

}  // namespace waterlab::scenes::photometry
