// The two cuvettes: out of their case, onto the bench, over the waste beaker and into the instrument.
#include "scenes/labware/comparison_tubes.h"
#include "scenes/labware/flasks.h"
#include "scenes/labware/flows.h"
#include "scenes/spectro/stations.h"

namespace waterlab::scenes::photometry {
namespace {

constexpr Color kWaterInCuvette = rgb(0x8fd0fa, 0.95f);  // Stronger than elsewhere, against the grey bench.
constexpr Vec3 kCase{5.05f, 0, -2.7f};
constexpr Vec3 kWasteBeaker{3.95f, 0, -2.85f};

// Builds cuvette 1 or 2, connects it to the rules and writes its clips. The rules' state and the
// visible liquid are kept apart here: the frame hooks make the surface and colours follow what is
// seen to happen. The beaker's material is shared by both cuvettes.
spectro::BiSeMin& oneCuvette(const Stage& stage, int number, Node& waterPlace, Material& collected) {
  const std::string digit = std::to_string(number), clipName = "BiSeMin" + digit;
  // Chooses the slot in the case, and later the one in the holder: z is 0.35 for the first and
  // -0.15 for the second.
  const float side = number == 1 ? -1 : 1;
  Node& glass = cuvette(stage.measuring, {"比色皿" + digit, kCase + Vec3{side * kCuvetteCaseSlot, 0.05f, 0}});
  clickableLater(glass, {{-0.28f, 0, -0.28f}, {0.28f, kCuvetteHeight + 0.05f, 0.28f}});
  Node& liquid =
      pourInto(glass, {.name = "Box001", .emptyAt = spectro::BiSeMin::kEmpty, .fullAt = -0.3f, .fill = 0});
  auto& state = glass.add<spectro::BiSeMin>(stage.rules);
  state.Cylinder001 = liquid.get<MeshRenderer>();
  state.GBChunShuiWeiZhi = waterPlace;

  // The rules empty it at once; it is seen to run out only when it is tipped.
  Material& contents = state.Cylinder001->material;
  Node& waste = stream(stage.measuring, "Waste", {.sources = {glass.child("Lip")}, .downTo = 0.1f});
  // Counts frames, not seconds: at 60 frames a second, the half second of pouring adds about
  // 0.024. The cap keeps the beaker from rising above full.
  whileShown(waste, [&collected] { collected.setFill(std::min(collected.fill() + 0.0008f, 1.f)); });
  // The heights are copied now, as the scale for later frames. While nothing runs out, the surface
  // may rise but not sink, even if the fill has already dropped to 0. Once the stream shows, it
  // follows the fill down.
  glidingSurface(liquid, [&contents, &waste, scale = contents.level](float present) {
    const float height = blend(scale.emptyHeight - 0.01f, scale.fullHeight, contents.fill());
    return waste.active() ? height : std::max(height, present);
  });
  // Recolours the contents with the water tint while its conditions hold, and gives the running
  // stream the colour of what is in the glass.
  whileShown(glass, [&state, &contents, &waste] {
    if (state.CaoZuo && !state.ChunShui && contents.fill() > 0) contents.color = kWaterInCuvette;
    if (waste.active()) waste.get<MeshRenderer>().material.color = contents.color;
  });

  // The lip is what arrives here, so it stays over the beaker at both angles and the glass swings
  // around it.
  const Place overBeaker = Place(kWasteBeaker + Vec3{-0.05f, 1.05f, 0}).withIts("Lip");
  // The stream is shown when the glass reaches 60 degrees at 0.5 s and hidden at 1 s, after
  // tipping on to 115. The remaining 0.6 s bring it upright to the bench.
  const auto empty = [&](const std::string& name) {
    clip(glass, name, 1.6f)
        .take()
        .carryTo(overBeaker.leaning(60), 0.3f)
        .by(0.5f)
        .show(waste)
        .moveTo(overBeaker.leaning(115))
        .by(1)
        .hide(waste)
        .carryTo(Place(kCuvettePlace).upright(), 0.5f)
        .letGo();
  };
  empty(clipName + "-2");
  // Both cuvettes get this clip under the same name, so it is not built from clipName; on the
  // second one, "BiSeMin2-4" is a trip to the bench.
  empty("BiSeMin1-4");

  // Tied to the holder's node, so the target is right wherever the holder stands when the step
  // begins. The rules must already know the holder when this is built.
  const Place inHolder(stage.rules.GBFenGuangHeZi->node(), {0, 0.02f, 0.1f - 0.25f * side});
  // Lifts straight up first, then travels to a point 0.3 above the place and sets the glass down
  // in the last 0.4 s, so it comes down from above.
  const auto bringToBench = [&](const std::string& name, float height) {
    clip(glass, name, 3)
        .take()
        .lift(height)
        .by(0.8f)
        .carryTo(kCuvettePlace + kUp * 0.3f, 0.6f)
        .by(2.6f)
        .moveTo(kCuvettePlace)
        .letGo();
  };
  bringToBench(clipName + "-1", 0.6f);
  if (number == 2) bringToBench("BiSeMin2-4", 1.1f);
  clip(glass, clipName + "-3", 3.2f)
      .take()
      .lift(1.8f)  // Over the wash bottle.
      .by(0.6f)
      .carryTo(inHolder.above(1.1f), 0.6f)
      .by(2.5f)
      .moveTo(inHolder)
      .letGo();
  return state;
}

// What runs from a tube into the cuvette, and gives it its colour.
void pouring(const Stage& stage, spectro::BiSeGuan& tube) {
  Node& flow = stream(stage.measuring, "Flow",
                      {.sources = {tube.node().child("Lip")}, .downTo = 0.05f, .radius = 0.04f});
  // Hangs on the station and not on the stream: a hidden stream gets no frame updates and could
  // not show itself again.
  whileShown(stage.measuring, [&rules = stage.rules, &tube, &flow] {
    // The first cuvette is taken if its CaoZuo is set, otherwise the second. Both must be assigned
    // before the first frame.
    const spectro::BiSeMin& cuvette = rules.GBBiSeMin1->CaoZuo ? *rules.GBBiSeMin1 : *rules.GBBiSeMin2;
    flow.setActive(tube.pouring() && !cuvette.ShiJiMan);
    // Stream and cuvette take the tube's colour while it flows; afterwards the cuvette keeps it.
    if (flow.active())
      flow.get<MeshRenderer>().material.color = cuvette.Cylinder001->material.color =
          tube.Cylinder001->material.color;
  });
}

}  // namespace

// The beaker and the water marker are made before the cuvettes, which keep references to them. The
// tubes must already be entered in the rules, because the loop at the end gives each its own
// stream.
void cuvetteStation(const Stage& stage) {
  spectro::Controller& rules = stage.rules;
  Node& box =
      clickable(cuvetteCase(stage.measuring, {"比色皿盒", kCase}), {{-0.6f, 0, -0.4f}, {0.6f, 0.95f, 0.45f}});
  box.add<spectro::BiSeMinHeZi>(rules);
  rules.GBBiSeMinHeZi = box;
  Node& waste = beaker(stage.measuring, {"废液杯", kWasteBeaker});
  // It fills a little with every cuvette that is emptied into it.
  Material& collected = pourInto(waste, {.height = 0.6f, .fill = 0.2f}).get<MeshRenderer>().material;
  stickLabel(waste, "废液", 0.36f, 0.55f, {0.7f, 0.4f});

  Node& waterPlace = placeMarker(stage.measuring, {"纯水位置", kWaterBottle}, {1.3f, 1.5f}, "纯水原位");
  waterPlace.add<spectro::TongYong>(rules);
  rules.GBBiSeMin1 = oneCuvette(stage, 1, waterPlace, collected);
  rules.GBBiSeMin2 = oneCuvette(stage, 2, waterPlace, collected);
  for (const auto& tube : rules.GBBiXueGuan) pouring(stage, *tube);
}

}  // namespace waterlab::scenes::photometry
