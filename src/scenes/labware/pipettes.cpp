/*
 * Builds glass pipettes, the suction bulb and the rack. Both kinds of pipette go through
 * `pipette`, which joins a glass wall, a slightly narrower inside for the liquid and a print
 * wrapped round the glass, and adds the nodes "Tip", "Mouth" and the grip. Glass and inside come
 * from the same profile function and are built once per kind. The heights in the header tie wall,
 * marks and rack together.
 */
#include "scenes/labware/pipettes.h"

#include "engine/text/print.h"

namespace waterlab::scenes {
namespace {

constexpr float kStem = 0.048f, kBelly = 0.16f;

// `belly` is the radius in the middle.
MeshPtr pipetteWall(float belly, float wall) {
  // `wall` is taken off the radius: 0 gives the outside, 0.01 the inside, whose stem is 0.038 and
  // whose belly is 0.15 wide from the axis.
  const float stem = kStem - wall;
  Profile profile{{0.016f - wall / 2, kPipetteTip}, {stem, kPipetteTip + 0.3f, 0.08f}};
  // A belly no wider than the stem, such as the 0 of a graduated pipette, leaves out these points
  // and gives a straight tube.
  if (belly > kStem)
    profile.insert(profile.end(), {{stem, -0.72f, 0.08f},
                                   {belly - wall, -0.5f, 0.1f},
                                   {belly - wall, 0.14f, 0.1f},
                                   {stem, 0.36f, 0.08f}});
  profile.push_back({stem, kPipetteTop});
  return Shape().lathe(profile, 16).mesh();
}

Node& pipette(Node& parent, const Spot& spot, MeshPtr glass, MeshPtr inside, MeshPtr print) {
  Node& pipette = group(parent, spot);
  drawGlass(pipette, std::move(glass), rgb(0xe4f0f4, 0.2f));
  drawPrint(pipette, std::move(print));
  // Usually filled up to the mark, so the liquid's surface and the printed line agree.
  pipette.add<Cavity>(std::move(inside), kPipetteMark, 0.015f);
  pipette.addChild("Tip", kUp * kPipetteTip);
  pipette.addChild("Mouth", kUp * kPipetteTop);
  addGrip(pipette, 0.75f, kStem);
  return pipette;
}

Print colourBand(std::uint32_t color) {
  Print print;
  print.ink = rgb(color);
  // On the unrolled stem x is the way round, so a line from -pi r to pi r closes into a ring.
  print.line({-kPi * kStem, kPipetteTop - 0.2f}, {kPi * kStem, kPipetteTop - 0.2f}, 0.07f);
  // Left as the ink for the marks that the callers add.
  print.ink = rgb(0x7a2a14);
  return print;
}

MeshPtr graduations(const std::string& beforeDigit, float letters) {
  Print print = colourBand(0xe0a81c);
  for (int i = 0; i <= 45; ++i) {
    // The scale counts downwards from the mark: 0 at 0.85, then a line every 0.05 to the 45th at
    // -1.4.
    const float y = kPipetteMark - 0.05f * float(i);
    // Every fifth line is long. Every tenth also has a number, 0 to 4; the zero goes without the
    // prefix, so tenths read 0, 0.1, 0.2 and so on.
    print.line({-0.05f, y}, {i % 5 == 0 ? 0.05f : -0.005f, y}, 0.006f);
    if (i % 10 == 0)
      print.text((i ? beforeDigit : "") + std::to_string(i / 10), {0.015f, y + 0.04f}, letters);
  }
  return print.onCylinder(kStem + 0.003f);
}

MeshPtr volumeMarks(const std::string& volume) {
  Print print = colourBand(0xd03a2c);
  print.line({-kPi * kStem, kPipetteMark}, {kPi * kStem, kPipetteMark}, 0.014f)
      .text(volume, {0, -0.15f}, 0.11f);
  // The print needs the radius at its height: the volume at y = -0.15 lies on the belly, while the
  // ring mark at 0.85 and the colour band at 1.3 lie on the stem. The extra 0.003 keeps it clear
  // of the glass.
  return print.onLathe([](float y) { return (y < 0.3f ? kBelly : kStem) + 0.003f; });
}

}  // namespace

Node& transferPipette(Node& parent, const Spot& spot, const std::string& volume) {
  static const MeshPtr glass = pipetteWall(kBelly, 0), inside = pipetteWall(kBelly, 0.01f);
  return pipette(parent, spot, glass, inside, volumeMarks(volume));
}

// Finds the print by its shading and swaps only the mesh, so the renderer and the rest of the
// pipette stay.
void markVolume(Node& transferPipette, const std::string& volume) {
  for (auto& component : transferPipette.components())
    if (auto* part = dynamic_cast<MeshRenderer*>(component.get());
        part && part->material.shading == Shading::Print)
      part->mesh = volumeMarks(volume);
}

Node& graduatedPipette(Node& parent, const Spot& spot, PipetteScale scale) {
  static const MeshPtr glass = pipetteWall(0, 0), inside = pipetteWall(0, 0.01f);
  static const MeshPtr millilitres = graduations("", 0.07f), tenths = graduations("0.", 0.06f);
  return pipette(parent, spot, glass, inside, scale == PipetteScale::Tenths ? tenths : millilitres);
}

Node& suctionBulb(Node& parent, const Spot& spot) {
  // The rubber's node sits at its middle, so that scaling it squeezes towards there. The nozzle
  // ends at -0.05 - 0.56 in that node, which is 0.05 below the bulb's origin and thus overlaps a
  // pipette's mouth placed there.
  constexpr float kMiddle = 0.56f;
  static const MeshPtr rubber = Shape()
                                    .paint(plastic(0xb5382a))
                                    .lathe({{0.02f, -0.05f - kMiddle},
                                            {0.06f, -0.33f, 0.06f},
                                            {0.27f, -0.17f, 0.14f},
                                            {0.27f, 0.17f, 0.14f},
                                            {0.1f, 0.28f, 0.06f},
                                            {0, 0.28f}},
                                           18)
                                    .mesh();
  Node& bulb = group(parent, spot);
  drawSolid(bulb.addChild("Rubber", kUp * kMiddle), rubber);
  addGrip(bulb, kMiddle, 0.24f);
  return bulb;
}

Node& pipetteRack(Node& parent, const Spot& spot) {
  static const MeshPtr mesh = [] {
    Shape shape;
    shape.paint(plastic(0xc9a777)).box({-0.75f, 0, -0.35f}, {0.75f, 0.1f, 0.45f}, 0.03f);
    for (float x : {-0.66f, 0.66f}) shape.box({x - 0.05f, 0.05f, 0.2f}, {x + 0.05f, 2.65f, 0.34f}, 0.02f);
    for (float y : {0.8f, 2.55f}) {
      shape.box({-0.7f, y, 0.07f}, {0.7f, y + 0.07f, 0.3f}, 0.02f);
      // These teeth are 0.24 wide and 0.4 apart, which leaves gaps of 0.16 round x = -0.4, 0 and
      // 0.4 for stems 0.096 thick. They are 0.002 thinner than the rail above and below, so that
      // no faces coincide where the two overlap.
      for (float x : {-0.6f, -0.2f, 0.2f, 0.6f})
        shape.box({x - 0.12f, y + 0.002f, -0.14f}, {x + 0.12f, y + 0.068f, 0.1f});
    }
    return shape.mesh();
  }();
  Node& rack = group(parent, spot);
  drawSolid(rack, mesh);
  return rack;
}

}  // namespace waterlab::scenes
