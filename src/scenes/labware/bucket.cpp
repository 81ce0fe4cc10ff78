/*
 * Makes a waste bucket from one shared mesh, with a label on its front.
 */
#include "scenes/labware/bucket.h"

#include "scenes/labware/bottles.h"

namespace waterlab::scenes {

Node& wasteBucket(Node& parent, const Spot& spot) {
  constexpr float kRadius = 0.62f, kTop = kBucketHeight;
  // The outline climbs the outside and turns in over the rim; the second piece goes down the inner
  // wall from there. The disc at 0.4 is the surface of the waste, fixed in the mesh, so the level
  // cannot change as liquid is poured in.
  static const MeshPtr mesh = Shape()
                                  .paint(plastic(0xe8c53a))
                                  .lathe({{0, 0},
                                          {kRadius, 0, 0.08f},
                                          {kRadius, kTop - 0.1f},
                                          {kRadius + 0.05f, kTop - 0.08f},
                                          {kRadius + 0.05f, kTop},
                                          {kRadius - 0.04f, kTop}})
                                  .paint(plastic(0xb3952a))
                                  .lathe({{kRadius - 0.04f, kTop}, {kRadius - 0.04f, 0.4f}})
                                  .paint(glazed(0x7d8f8a))
                                  .lathe({{kRadius - 0.04f, 0.4f}, {0, 0.4f}})
                                  .mesh();
  Node& bucket = group(parent, spot);
  drawSolid(bucket, mesh);
  stickLabel(bucket, "废液桶", kRadius, 0.6f, {1.15f, 0.55f});
  return bucket;
}

}  // namespace waterlab::scenes
