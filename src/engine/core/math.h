#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <numbers>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace waterlab {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;   // Constructed as (w, x, y, z). Its sign is never made canonical.
using Color = glm::vec4;  // sRGB with straight alpha.

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kUpright{1, 0, 0, 0};

constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
  return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

inline float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Linear blend; `t` is clamped to 0..1.
template <class T>
T blend(T from, T to, float t) {
  return from + (to - from) * clamp01(t);
}

// Normalised linear blend along the shorter arc; `t` is clamped to 0..1.
Quat blend(const Quat& from, const Quat& to, float t);

// Starts and stops gently.
inline float ease(float t) { return t * t * (3 - 2 * t); }

Quat turn(float degrees, Vec3 axis);

// Applied z, then x, then y. A positive pitch looks down.
Quat euler(float pitch, float heading, float roll);

// (pitch, heading, roll), each in 0..360.
Vec3 eulerAngles(const Quat& rotation);

// The shortest rotation that takes the direction `from` to the direction `to`.
Quat turnBetween(Vec3 from, Vec3 to);

// The rotation without roll whose forward axis is `direction`.
Quat lookAlong(Vec3 direction);

// Unsigned, 0..180.
float angleBetween(Vec3 a, Vec3 b);

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

struct Pose {
  Vec3 position{0};
  Quat rotation = kUpright;
  Vec3 scale{1};

  Mat4 matrix() const;
};

Pose blend(const Pose& from, const Pose& to, float t);

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  void include(Vec3 point);
  Vec3 centre() const { return (min + max) / 2.f; }
  Vec3 size() const { return max - min; }
  Bounds transformed(const Mat4& matrix) const;
};

struct Rect {
  Vec2 min{0};
  Vec2 size{0};

  Vec2 max() const { return min + size; }
  Vec2 centre() const { return min + size / 2.f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max().x && p.y < max().y; }
};

}  // namespace waterlab
