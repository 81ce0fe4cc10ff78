#pragma once

#include "engine/core/node.h"

namespace waterlab {

// What a camera that orbits a pivot keeps: the pivot glides after `targetTO`, and the camera after the wanted
// heading, pitch and distance. The scenes' camera components add the gestures that change them.
struct Orbit {
  Ref<Node> target;    // The pivot; made when missing.
  Ref<Node> targetTO;  // What the pivot glides to.
  Vec3 targetOffset{0};
  float distance = 5;
  float maxDistance = 20;
  float minDistance = 0.6f;
  float xSpeed = 200;
  float ySpeed = 200;
  int yMinLimit = -80;
  int yMaxLimit = 80;
  int zoomRate = 40;
  float zoomDampening = 5;
  float xDeg = 0;  // Wanted heading.
  float yDeg = 0;  // Wanted pitch.
  float currentDistance = 0;
  float desiredDistance = 0;
  float X = 0;  // Pitch, heading and distance to start from.
  float Y = 0;
  float CameDistance = 0;

  // Takes distance and angles from the camera's present pose.
  void takePose(Node& camera);
  // One frame's glide of pivot and camera, within the limits.
  void glide(Node& camera);
};

}  // namespace waterlab
