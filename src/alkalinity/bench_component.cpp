/*
 * Gives the bench's components a common vocabulary for finding scene objects by name and showing,
 * hiding, moving or clicking them. The text of the hint label doubles as the state of the
 * procedure: hintIs compares it and advance rewrites it, so the wording on screen decides which
 * step may come next. The burette helpers swap the clamped model for the one in the hand, and the
 * routines built on flipBook play numbered frame objects over time.
 */
#include "alkalinity/bench_component.h"

#include "alkalinity/controller.h"
#include "engine/graphics/camera.h"

namespace waterlab::alkalinity {

bool BenchComponent::hideIfPresent(std::string_view name) const {
  Node* object = tryFind(name);
  if (object) object->hide();
  return object != nullptr;
}

void BenchComponent::showIn(std::string_view parent, std::initializer_list<std::string_view> children) const {
  for (std::string_view child : children) find(parent).child(child).show();
}

void BenchComponent::hideIn(std::string_view parent, std::initializer_list<std::string_view> children) const {
  for (std::string_view child : children) find(parent).child(child).hide();
}

void BenchComponent::holdFirstPose(std::string_view path, std::string_view state) const {
  animator(path).play(state);
  // Zero speed freezes the pose that play has just started, and it stays in force on that animator
  // until the speed is set again.
  animator(path).speed = 0;
}

void BenchComponent::setLevel(std::string_view liquid, float offset) const {
  find(liquid).get<MeshRenderer>().material.textureOffset = {0, offset};
}

Text& BenchComponent::hintLabel() const {
  // Looked up on first use and then kept, since many rules test the hint; the cache is mutable
  // because those callers are const.
  if (!hintLabel_) hintLabel_ = find("Canvas/TSKT").get<Text>();
  return *hintLabel_;
}

bool BenchComponent::advance(hint::Hint from, hint::Hint to) const {
  if (!hintIs(from)) return false;
  setHint(to);
  return true;
}

newSX& BenchComponent::controller() const { return find("Main Camera").get<newSX>(); }

void BenchComponent::moveRigTo(float x) const {
  Node& rig = find("WEXOCamera");
  rig.setPosition({x, rig.position().y, rig.position().z});
}

void BenchComponent::keepRightOfWall() const {
  constexpr float kLeast = -7;
  if (const Vec3 at = node().position(); at.x < kLeast) node().setPosition({kLeast, at.y, at.z});
}

Hit BenchComponent::underPointer() const {
  // An inset is a window on the same bench: what is seen in it can be clicked there.
  const Camera* onTop = Camera::at(scene(), input().pointer());
  // With no camera on top, or one that is not an inset, the ray comes from this object's own
  // camera.
  const Camera& camera = onTop && onTop->inset ? *onTop : node().get<Camera>();
  return raycast(scene(), camera.rayThrough(input().pointer()));
}

std::string BenchComponent::pressedName() const {
  // An empty result covers three cases: no new press, a pointer outside this camera's viewport, or
  // a ray that hits nothing.
  if (!input().primary().down || !node().get<Camera>().viewport().contains(input().pointer())) return "";
  const Hit hit = underPointer();
  return hit ? hit.node->name() : "";
}

void BenchComponent::putOnDesk(std::string_view path, Vec3 point, float pivotHeight) const {
  // The point supplies x and z while its height is ignored: {3, 8, -2} with a pivot height of 8.52
  // gives {3, 8.52, -2}.
  find(path).setPosition({point.x, pivotHeight, point.z});
}

void BenchComponent::drawClampedBurette(bool drawn) const {
  for (const char* part : {"didingguan_Wai", "Zhuan_DDG", "DYG_ZhnuanNiu", "DX1"})
    find("didingguan_Wai_F").child(part).get<MeshRenderer>().setEnabled(drawn);
}

void BenchComponent::putBuretteBack() const {
  // With no burette in the hand there is nothing to undo, so clickStand can call this without
  // checking.
  if (!present("didingguan123")) return;
  hideIfPresent("XXX_YYG2_Shou256123");
  hide("didingguan123");
  holdFirstPose("JiaZi", "jiazi2");
  drawClampedBurette(true);
}

void BenchComponent::showSecondMeniscus() const {
  show("didingguan_Wai_F/DDG_Camera/AYM2_2");
  hide("didingguan_Wai_F/DDG_Camera/AYM");
}

void BenchComponent::openReadingView() const {
  show("WEXOCamera2/Camera__DDG");
  show("didingguan_Wai_F/DDG_Camera");
  hide("didingguan_Wai_F/didingguan_Wai");
}

void BenchComponent::closeReadingView() const {
  hide("WEXOCamera2/Camera__DDG");
  hide("didingguan_Wai_F/DDG_Camera");
  show("didingguan_Wai_F/didingguan_Wai");
}

// The name prefix is taken by value because the coroutine outlives the call that built the string.
Routine BenchComponent::flipBook(std::string frames, int count, float tick, int rest, float restTime) const {
  // The extra pass after count shows the rest frame. In emptyPipette, frames 1 to 11 take 0.1 s
  // apiece and frame 4 then stays for 0.5 s, about 1.6 s in total.
  for (int i = 1; i <= count + 1; ++i) {
    const std::string frame = frames + std::to_string(i <= count ? i : rest);
    show(frame);
    co_await seconds(i <= count ? tick : restTime);
    hide(frame);
  }
}

Routine BenchComponent::emptyPipette(std::string container) const {
  return flipBook(container + "/XXX_YYG", 11, 0.1f, 4, 0.5f);
}

Routine BenchComponent::rollBurette(float restTime) const {
  return flipBook("KongKOngKOng/", 18, 0.01f, 18, restTime);
}

void BenchComponent::hideBuretteAtTap() const {
  hideIn("DDG_ZH2_1", {"XXX_YYG2_Shou256123", "didingguan123__DDG_ZH2_1"});
}

void BenchComponent::setBuretteDraining(bool draining) const {
  for (const char* part : {"DDG_ShouDong__ShuiChui2", "XXX_YYG2_Shou256__ShuiChui2",
                           "DDG_ZH2_1_1_1__ShuiChui2", "shudi__DDG__ShuiCHi2"})
    find("shuichi2_DD").child(part).setActive(draining);
}

void BenchComponent::shortenJet(float lifetime) const {
  // Values of 0.3 or less are dropped rather than clamped, so the jet keeps the last length it
  // accepted.
  if (present("Particle System_water") && lifetime > 0.3)
    find("ShuiCao/Particle System_water").get<Jet>().lifetime = lifetime;
}

}  // namespace waterlab::alkalinity
