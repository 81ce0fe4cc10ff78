/*
 * Builds, blends and takes apart rotations, and combines them with position and scale into poses
 * and boxes. Angles come in and go out as degrees and become radians only for the trigonometric
 * calls. The order of factors in euler fixes the convention that eulerAngles and lookAlong rely
 * on.
 */
#include "engine/core/math.h"

namespace waterlab {

Quat blend(const Quat& from, const Quat& to, float t) {
  // A quaternion and its negative are the same rotation, so flipping one avoids the long way
  // round.
  const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(glm::lerp(from, nearer, clamp01(t)));
}

Quat turn(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat euler(float pitch, float heading, float roll) {
  return turn(heading, kUp) * turn(pitch, kRight) * turn(roll, kForward);
}

Vec3 eulerAngles(const Quat& rotation) {
  const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
  // Looking straight up or down, heading and roll turn about the same line, so roll is reported as
  // 0 and heading takes the whole turn.
  const bool vertical = std::abs(forward.y) > 0.99999f;
  const Vec3 radians{std::asin(std::clamp(-forward.y, -1.f, 1.f)),
                     vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
                     vertical ? 0 : std::atan2(right.y, up.y)};
  // Moves negative angles into range: -90 becomes 270, while 90 becomes 450 and wraps back to 90.
  return glm::mod(glm::degrees(radians) + 360.f, 360.f);
}

Quat turnBetween(Vec3 from, Vec3 to) { return {glm::normalize(from), glm::normalize(to)}; }

Quat lookAlong(Vec3 direction) {
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  return euler(glm::degrees(pitch), glm::degrees(std::atan2(direction.x, direction.z)), 0);
}

float angleBetween(Vec3 a, Vec3 b) {
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Mat4 Pose::matrix() const {
  Mat4 result = glm::mat4_cast(rotation);
  for (int axis = 0; axis < 3; ++axis) result[axis] *= scale[axis];
  result[3] = Vec4(position, 1);
  return result;
}

Pose blend(const Pose& from, const Pose& to, float t) {
  if (t >= 1) return to;
  return {blend(from.position, to.position, t), blend(from.rotation, to.rotation, t),
          blend(from.scale, to.scale, t)};
}

void Bounds::include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
  const Vec3 middle = transformPoint(matrix, centre()), half = size() / 2.f;
  Vec3 reach{0};
  // The absolute values give the box around all turned corners: a half size of 1 turned 45 degrees
  // about y reaches about 1.41 along x.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {middle - reach, middle + reach};
}

}  // namespace waterlab
