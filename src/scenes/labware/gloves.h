#pragma once

#include "scenes/labware/hands.h"

// Hands as they are seen in the first person.
namespace waterlab::scenes {

inline constexpr Color kNitrile = rgb(0x7fb4e6, 0.3f), kSkin = rgb(0xeabf9f, 0.2f);

// Flat and palm down, the fingers towards +z. With `sleeve` it goes on to -z, out of the picture.
MeshPtr openHandMesh(Color color, Side side, bool sleeve);
// Lengthens the sleeve of a `handMesh` of that radius in the same way.
MeshPtr forearmMesh(float radius, Side side);
// A marker that points down at its origin with the index finger.
MeshPtr pointingHandMesh();

}  // namespace waterlab::scenes
