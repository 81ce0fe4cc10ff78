#pragma once

#include "engine/graphics/camera.h"

// Small rigs. Their amounts are per frame, along the object's own axes.
namespace waterlab::shell {

// 面向, "facing": points its object away from `target`, within the xy plane.
class MianXiangCamera : public Component {
 public:
  Ref<Node> target;

 protected:
  void update() override;
};

// Turns the main camera's picture upside down.
class MirrorCamera : public Component {
 public:
  static void MirrorFlipCamera(Camera& camera) { camera.mirrored = !camera.mirrored; }

 protected:
  void start() override { MirrorFlipCamera(Camera::main(scene())); }
};

// 移动, "move": for a button that shifts the main camera to the right.
class Button_YiDong : public Component {
 public:
  void YD();
};

// 转, "turn": spins its object.
class CS_ZHuan : public Component {
 protected:
  void update() override { node().rotate(10, kRight); }
};

// 操作, "operate": W, S, A and D move the object; Q, Z, E, R, T and Y turn it.
class CaoZuo : public Component {
 protected:
  void update() override;
};

// 超屏幕, "beyond the screen": the pointer at its left or right edge slides the object.
class ChaoPingMu : public Component {
 protected:
  void update() override;
};

}  // namespace waterlab::shell
