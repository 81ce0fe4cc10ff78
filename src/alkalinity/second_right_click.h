#pragma once

#include "alkalinity/bench_component.h"

namespace waterlab::alkalinity {

// 鼠标右键: a simpler handler of the right button, for "Main Camera". It runs in the physics steps, ahead of
// the controller, and would divert the experiment round its second titration; the bench does not carry it.
class ShuBiao_YJ : public BenchComponent {
 public:
  Ref<Node> GKP1, GKP23;  // The flask on the desk, and the one under the burette.

 protected:
  void update() override { keepRightOfWall(); }
  void fixedUpdate() override;

 private:
  void leaveCloseUps();
  void rightClickDesk(Vec3 point);
  void rightClickStand();
  void restHand(bool clearsYes);
};

}  // namespace waterlab::alkalinity
