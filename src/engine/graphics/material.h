#pragma once

#include "engine/core/math.h"

namespace waterlab {

enum class Shading {
  Backdrop,  // Large matt surfaces, lit per vertex. They take shadows and cast none.
  Solid,
  Unlit,      // Lamps, displays, daylight.
  Glass,      // The colour's alpha is how strongly it is tinted.
  Liquid,     // A closed mesh, filled up to a level that stays horizontal.
  Stream,     // Running liquid; its ripples travel down the object's y axis.
  Particles,  // Each piece of the mesh drifts away again and again; uv.x is its phase.
  Print,      // Glyphs and ticks from the print atlas.
};

// Which vertical texture offsets mean an empty and a full vessel, and the heights in the mesh at which the
// surface then stands. Offsets beyond them clamp.
struct LevelScale {
  float emptyOffset = 0;
  float fullOffset = 1;
  float emptyHeight = 0;
  float fullHeight = 1;
};

// A value: writing to one object's material never changes another's.
struct Material {
  Shading shading = Shading::Solid;
  Color color{1};  // Multiplies the vertex colours.
  Vec2 textureOffset{0};
  Vec2 textureScale{1};

  LevelScale level;     // Liquid.
  float meniscus = 0;   // Liquid: how far it climbs the wall above its level.
  Vec3 drift{0};        // Particles: the way that each piece travels.
  float driftRate = 1;  // Particles: journeys per second.
  float growth = 0;     // Particles: how far a piece swells on its way; those that swell also fade.

  // Of a liquid, from 0 to 1.
  float fill() const {
    return clamp01((textureOffset.y - level.emptyOffset) / (level.fullOffset - level.emptyOffset));
  }
  void setFill(float fraction) { textureOffset.y = blend(level.emptyOffset, level.fullOffset, fraction); }
  float surfaceHeight() const { return blend(level.emptyHeight, level.fullHeight, fill()); }
};

}  // namespace waterlab
