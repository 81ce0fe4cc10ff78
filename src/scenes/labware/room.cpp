/*
 * Builds the static laboratory: the island bench with its reagent shelf, four walls with benches,
 * windows and a board, then floor, ceiling and lamps. The helpers append to a few shared `Shape`
 * objects, which `laboratory` turns into one renderer each at the end. A shape keeps the placement
 * last given to `at`, so the order of calls matters: some helpers draw in the placement they are
 * handed, and others leave a new one behind. Labels and the motto are nodes of their own because
 * they are prints.
 */
#include "scenes/labware/room.h"

#include "engine/graphics/lighting.h"
#include "engine/text/print.h"
#include "engine/text/utf8.h"

namespace waterlab::scenes {
namespace {

// Heights are measured from the bench top at y = 0. The walls stand 30 from the room's centre on
// each side.
constexpr float kFloor = -8.5f, kCeiling = 25, kWall = 30;
constexpr float kTopThickness = 0.28f;
constexpr Color kBenchTop = matt(0x929ca2), kCarcass = matt(0xe9ecec), kDoor = matt(0x8fb9cf),
                kTrim = matt(0x59656d);

// A row of drawers over doors, in the plane z = 0 and facing -z.
void cupboardFronts(Shape& shape, float left, float right) {
  // Rounded down, so a front at least 4 long gets units no narrower than 4, and a shorter one gets
  // a single unit. A length of 16.7 makes four units of 4.175.
  const int count = std::max(1, int((right - left) / 4));
  const float width = (right - left) / float(count);
  for (int i = 0; i < count; ++i) {
    const float x = left + width * float(i), middle = x + width / 2;
    shape.paint(kDoor).box({x + 0.08f, -2, -0.12f}, {x + width - 0.08f, -0.55f, 0});
    shape.box({x + 0.08f, kFloor + 0.9f, -0.12f}, {x + width - 0.08f, -2.15f, 0});
    for (float y : {-1.3f, -2.8f})
      shape.paint(kCarcass).box({middle - 0.7f, y, -0.28f}, {middle + 0.7f, y + 0.12f, -0.12f});
  }
  shape.paint(kTrim).box({left, kFloor, -0.03f}, {right, kFloor + 0.8f, 0});
}

void island(Shape& shape, const BenchPlan& plan) {
  // The bench is mirrored about the shelf at z = 3, so it reaches from -3.4 to 2 * 3 + 3.4 = 9.4.
  const Vec2 min{plan.left, kBenchFront}, max{plan.right, 2 * kBenchBack - kBenchFront};
  // Slabs hang down from y = 0. They are drawn in the placement that the shape comes with, so it
  // has to be a fresh one.
  const auto slab = [&](Vec2 from, Vec2 to) { shape.box({from.x, -kTopThickness, from.y}, {to.x, 0, to.y}); };
  shape.paint(kBenchTop);
  if (const auto& hole = plan.sinkHole) {
    // Four slabs leave the hole free: left and right ones over the full depth, then two that are
    // only as wide as the hole, so none overlap. The hole has to lie within the top.
    slab(min, {hole->min.x, max.y});
    slab({hole->max().x, min.y}, max);
    slab({hole->min.x, min.y}, {hole->max().x, hole->min.y});
    slab({hole->min.x, hole->max().y}, {hole->max().x, max.y});
  } else {
    slab(min, max);
  }
  // The carcass is open at the top, where the sink hangs into it.
  const Vec2 middle = (min + max) / 2.f, half = (max - min) / 2.f;
  for (int side = 0; side < 4; ++side) {
    const Quat facing = turn(90 * float(side), kUp);
    // x is half the length of this side and y its distance from the middle, so the two swap on odd
    // sides. The 0.3 sets the carcass back under the edge of the top.
    const Vec2 reach = (side % 2 ? Vec2{half.y, half.x} : half) - 0.3f;
    // Puts z = 0 on the side's surface with -z pointing outwards, as `cupboardFronts` expects.
    shape.at(Vec3{middle.x, 0, middle.y} - facing * kForward * reach.y, facing);
    shape.paint(kCarcass).sheet({-reach.x, kFloor, 0}, kRight * 2.f * reach.x,
                                kUp * (-kFloor - kTopThickness), 0.85f);
    // The edge of the top is 0.3 out from the carcass. This strip covers it from 0.26 to 0.38, and
    // stands 0.03 above the top.
    shape.paint(kTrim).box({-reach.x - 0.36f, -kTopThickness - 0.04f, -0.38f},
                           {reach.x + 0.36f, 0.03f, -0.26f}, 0.04f);
    cupboardFronts(shape, -reach.x + 0.1f, reach.x - 0.1f);
  }
}

// Stock that no experiment uses, labelled with chemicals that none of them needs, so that nobody takes the
// jars for the reagents of the day.
void jars(Shape& shape, Node& room, Vec3 first, std::initializer_list<const char*> names) {
  constexpr Color kColors[] = {matt(0xa9743f), matt(0xf1f3f1), matt(0xb9d6df), matt(0xa9743f),
                               matt(0xdfe6e2)};
  int i = 0;
  for (const char* name : names) {
    // Varies the jars without chance: heights go 0.85, 1.19, 1.02 and repeat, radii alternate
    // between 0.26 and 0.3. The widest jar is 0.6 across, so the spacing of 0.8 leaves room.
    const float height = 0.85f + 0.17f * float(i * 2 % 3), radius = 0.26f + 0.04f * float(i % 2);
    const Vec3 at = first + kRight * (0.8f * float(i));
    // The size depends on the number of characters, not bytes, since one Chinese character takes
    // three bytes in UTF-8. Four characters give 0.44 / 4 = 0.11; three would give 0.147 and are
    // held to 0.14. The text is centred on the paper strip, which runs from 0.2 to 0.52 of the
    // height, and lies 0.01 outside it.
    drawPrint(room.addChild("Stock label", at),
              Print()
                  .text(name, {0, height * 0.36f}, std::min(0.14f, 0.44f / float(decodeUtf8(name).size())))
                  .onCylinder(radius + 0.02f))
        .castsShadow = false;
    shape.at(at).paint(kColors[i % 5]);
    shape.lathe({{radius, 0}, {radius, height * 0.74f, 0.14f}, {0.12f, height * 0.84f}, {0.12f, height}}, 12);
    shape.paint(i % 2 ? matt(0x4f86b8) : kTrim)
        .rod(kUp * (height - 0.08f), kUp * (height + 0.08f), 0.15f, 10);
    shape.paint(matt(0xfbfaf4))
        .lathe({{radius + 0.01f, height * 0.2f}, {radius + 0.01f, height * 0.52f}}, 12);
    ++i;
  }
}

void reagentShelf(Shape& shape, Node& room, const BenchPlan& plan) {
  constexpr float kHeight = 3.3f;
  const float left = plan.shelfLeft, right = plan.right - 0.3f;
  shape.at({0, 0, kBenchBack});
  // Two sheets back to back, 0.1 apart. The second runs from right to left, which turns its face
  // to the other side of the bench.
  for (float side : {-1.f, 1.f})
    shape.paint(matt(0xe6eff3))
        .sheet({side < 0 ? left : right, 0, side * 0.05f}, kRight * (left - right) * side, kUp * kHeight,
               0.93f);
  shape.paint(kDoor).box({left - 0.1f, kHeight, -0.6f}, {right + 0.1f, kHeight + 0.12f, 0.6f});
  for (float x : {left, right}) shape.paint(kCarcass).box({x - 0.12f, 0, -0.4f}, {x + 0.12f, kHeight, 0.4f});
  shape.paint(matt(0xcfd8dc)).box({left, 0, -0.12f}, {right, 0.22f, 0.12f});
  // Comes last because `jars` moves the shape's placement to each jar in turn.
  jars(shape, room, {left + 0.6f, kHeight + 0.12f, kBenchBack}, {"氯化钠", "硫酸铜", "无水乙醇", "氯化钾"});
  // The third jar stands at right - 2.2 + 1.6 = right - 0.6, as far from its end as the first row
  // is from the left one.
  jars(shape, room, {right - 2.2f, kHeight + 0.12f, kBenchBack}, {"碳酸钙", "硝酸钾", "葡萄糖"});
}

// The following are on a wall: in the plane z = 0, facing -z.
void window(Shape& frames, Shape& daylight, float x) {
  constexpr float kWidth = 11, kSill = 3, kHeight = 14;
  const float left = x - kWidth / 2;
  // The pane lies 0.1 in front of the wall, which has no opening, and behind the front of the
  // frames.
  daylight.paint(rgb(0xcfe7fa)).sheet({left, kSill, -0.1f}, kRight * kWidth, kUp * kHeight, 1.12f);
  frames.paint(matt(0xb4c2c9));
  for (float share : {0.f, 0.5f, 1.f})
    frames.box({left + kWidth * share - 0.2f, kSill, -0.4f},
               {left + kWidth * share + 0.2f, kSill + kHeight, 0});
  for (float share : {0.f, 0.7f, 1.f})
    frames.box({left - 0.3f, kSill + kHeight * share - 0.2f, -0.5f},
               {left + kWidth + 0.3f, kSill + kHeight * share + 0.2f, 0});
}

void wallBench(Shape& shape, Pose wall) {
  constexpr float kDepth = 5, kReach = 24;
  // The bench itself relies on the placement that `walls` has just set. Only the fronts need the
  // pose, to be moved 5 into the room; that changes the placement, so they are drawn last.
  shape.paint(kBenchTop).box({-kReach, -kTopThickness, -kDepth - 0.3f}, {kReach, 0, 0});
  shape.paint(kCarcass).box({-kReach, kFloor, -kDepth}, {kReach, -kTopThickness, 0});
  cupboardFronts(shape.at(wall.position - wall.rotation * kForward * kDepth, wall.rotation), -kReach, kReach);
}

void walls(Shape& shell, Shape& fittings, Shape& daylight) {
  for (int side = 0; side < 4; ++side) {
    // Turned with the wall, local -z points into the room on each of the four sides.
    const Pose wall{turn(90 * float(side), kUp) * kForward * kWall, turn(90 * float(side), kUp)};
    for (Shape* shape : {&shell, &fittings, &daylight}) shape->at(wall.position, wall.rotation);
    shell.paint(matt(0xf4f7f6))
        .sheet({-kWall, kFloor, 0}, kRight * 2.f * kWall, kUp * (kCeiling - kFloor), 0.92f);
    // Side 1 is the wall at +x and bears the board. The board is 24.8 wide with its frame and
    // would overlap the windows at x = -19 and 19, which start 13.5 from the middle.
    if (side == 1) {
      fittings.paint(kTrim)
          .box({-12.4f, 3.6f, -0.2f}, {12.4f, 14.4f, 0})
          .paint(matt(0x3f6b5a))
          .box({-12, 4, -0.3f}, {12, 14, 0});
    } else {
      for (float x : {-19.f, 19.f}) window(fittings, daylight, x);
      // Side 0 has only the two outer windows, sides 2 and 3 have three.
      if (side != 0) window(fittings, daylight, 0);
    }
    wallBench(fittings, wall);
  }
  // Back to the room's own axes for floor, ceiling and lamps. `fittings` gets nothing more and is
  // left as it is.
  for (Shape* shape : {&shell, &daylight}) shape->at({0, 0, 0});
  shell.paint(matt(0xb9c4c2)).sheet({-kWall, kFloor, -kWall}, kRight * 2.f * kWall, kForward * 2.f * kWall);
  // The edges are given in the opposite order to the floor's, which turns the face downwards. The
  // lamps below use this order too.
  shell.paint(matt(0xffffff)).sheet({-kWall, kCeiling, -kWall}, kForward * 2.f * kWall, kRight * 2.f * kWall);
  for (float x : {-18.f, 6.f})
    for (float z : {-16.f, 0.f, 16.f})
      daylight.paint(rgb(0xffffff)).sheet({x, kCeiling - 0.1f, z}, kForward * 3.f, kRight * 12.f);
}

}  // namespace

Node& laboratory(Node& parent, const BenchPlan& plan) {
  Node& room = parent.addChild("Room");
  Shape bench, shell, fittings, daylight;
  island(bench, plan);
  reagentShelf(bench, room, plan);
  walls(shell, fittings, daylight);

  // The first three shapes share a shading; `daylight` is apart because windows and lamps are
  // drawn unlit.
  for (Shape* shape : {&bench, &fittings, &shell})
    room.add<MeshRenderer>(shape->mesh(), Material{.shading = Shading::Backdrop});
  room.add<MeshRenderer>(daylight.mesh(), Material{.shading = Shading::Unlit});
  Print motto;
  motto.ink = rgb(0x5f8fae);
  // On the wall of side 1, above the board's frame, which ends at y = 14.4.
  drawPrint(room.addChild("Motto", {kWall - 0.2f, 16.5f, 0}, turn(90, kUp)),
            motto.text("严谨　求实　安全　规范", {0, 0}, 1.7f).flat());
  // Follows the bench: the default plan puts it at x = -0.25 and gives a length of 17.5 + 1 =
  // 18.5.
  room.addChild("Daylight", {(plan.left + plan.right) / 2, 0, 1})
      .add<Lighting>(Vec2{plan.right - plan.left + 1, 10});
  return room;
}

}  // namespace waterlab::scenes
