#pragma once

#include "engine/input/pointer_router.h"
#include "engine/text/print.h"
#include "spectro/bench/relays.h"

namespace waterlab::spectro {

// 移液枪: the pipette gun. Its display is refreshed only while it is enabled.
class YiYeQiang : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;

  int RongLiangSpeed = 0;  // 容量: the set volume in µL, from 0 to 1005.
  int drawn = 0;           // The volume in the tip.
  bool KG = false;         // 开关, "switch": it has been picked up, and reports no further press.
  bool BoolPing = false;   // 瓶: at a bottle.
  bool BooLGuan = false;   // 管: at a tube.
  std::array<Ref<TextMesh>, 4> digits;  // Units first.

  bool BoolYeTi() const { return drawn > 0; }                         // 液体: it holds liquid.
  void Shang() { RongLiangSpeed += RongLiangSpeed <= 1004 ? 5 : 0; }  // 上, "up".
  void Xia() { RongLiangSpeed -= RongLiangSpeed > 0 ? 5 : 0; }        // 下, "down".

  void onMouseDown() override;

 protected:
  void update() override;
};

// 测量: a volume arrow in the room.
class UiCeLiang : public Arrow {
 public:
  explicit UiCeLiang(YiYeQiang& gun) : GBYiYeQiang(gun) {}

 private:
  void raise() override { GBYiYeQiang.Shang(); }
  void lower() override { GBYiYeQiang.Xia(); }

  YiYeQiang& GBYiYeQiang;
};

// 容量: a volume arrow on the canvas.
class UIRongLiang : public UiCeLiang, public PointerHandler {
 public:
  using UiCeLiang::UiCeLiang;
  void onPointerDown() override { onMouseDown(); }
  void onPointerUp() override { onMouseUp(); }
  void onPointerExit() override { onMouseExit(); }
};

// The gun's screen. A press opens its close-up, which aspirating or the wheel closes.
class YiYeQiangSpeed : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;

  Ref<Node> TrageTo;               // What the close-up looks at.
  Ref<Node> ButtonZuo, ButtonYou;  // 左, 右: the arrows.
  Ref<Node> GBYYQAnNiu;            // 按钮: the plunger.

  void close();
  void onMouseDown() override;

 protected:
  void start() override;
  void update() override;

 private:
  void setOpen(bool open);

  Ref<Node> ManCameTo;  // What the camera looked at when the scene began.
  bool KG = false;      // The close-up is open.
};

// 移液枪按钮: the plunger. It aspirates at a bottle and dispenses at a tube.
class YYQAnNiu : public BenchComponent {
 public:
  using BenchComponent::BenchComponent;

  Ref<YiYeQiangSpeed> GBShuJu;  // 数据: the screen.
  Ref<Node> TrageTo;            // What the camera looks at after aspirating.

  void onMouseDown() override;

 protected:
  void start() override { setClickable(node(), false); }

 private:
  Routine stroke();
  Routine aspirate(int tube);
  Routine dispense();
};

// 吸头: the tip on the gun. A press throws it away.
class XiTou : public Component {
 public:
  Ref<Node> thrown;  // The model that falls into the bin.
  Ref<WeiZhi> HeZi;  // The put-down spot beside the tip box (盒子).
  bool KG = false;   // 开关, "switch": thrown away.

  void onMouseDown() override;

 private:
  Routine throwAway();
};

// 吸头盒子: the lid of the tip box.
class XiTouHeZi : public Component {
 public:
  Ref<Node> GBXiTou;  // Clickable while the lid is open.

  void onMouseDown() override { startRoutine(turnOver()); }

 private:
  Routine turnOver();

  bool KG = false;  // Open.
};

}  // namespace waterlab::spectro
