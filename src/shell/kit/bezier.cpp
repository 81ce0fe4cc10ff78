/*
 * Evaluates a cubic curve from cached coefficients, and redraws a line along it in each frame.
 */
#include "shell/kit/bezier.h"

namespace waterlab::shell {
namespace {

constexpr int kPoints = 100;

bool almostEqual(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-5f * 1e-5f; }

}  // namespace

Vec3 Bezier::GetPointAtTime(float t) {
  CheckConstant();
  const float squared = t * t;
  return p0 + ((A * (squared * t) + B * squared) + C * t);
}

void Bezier::CheckConstant() {
  const std::array now{p0, p1, p2, p3};
  // The stored points and the coefficients both start at zero, so an all-zero curve needs no
  // computing.
  if (std::equal(now.begin(), now.end(), computedFor_.begin(), almostEqual)) return;
  SetConstant();
  computedFor_ = now;
}

void Bezier::SetConstant() {
  // Turns the offsets into points. In one dimension, 0, 1, -1, 4 gives first = 1, second = 3, C =
  // 3, B = 3, A = -2, and so 2 at t = 0.5.
  const Vec3 first = p0 + p1, second = p3 + p2;
  C = 3.f * (first - p0);
  B = 3.f * (second - first) - C;
  A = (p3 - p0) - C - B;
}

void mybez::start() {
  lr = yl->get<LineRenderer>();
  lr->points.resize(kPoints);
}

void mybez::update() {
  const Vec3 handle{hSliderValue1, hSliderValue0, 0};
  myBezier = {p1->position(), handle, handle, p2->position()};
  for (int i = 1; i <= kPoints; ++i) lr->points.at(i - 1) = myBezier.GetPointAtTime(float(i) * 0.01f);
}

}  // namespace waterlab::shell
