/*
 * Answers the pointer on bench objects. The hover component turns its object's name into canvas
 * paths through labelOf, on entering and on leaving alike, so that what was shown is hidden again.
 * The click components swap a bottle, start an animation or put the beaker's picture on the
 * overlay; the beaker is found once in start() and kept process-wide for the press.
 */
#include "shell/kit/bench_pointing.h"

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/graphics/mesh_renderer.h"

namespace waterlab::shell {
namespace {

// The one label that is moved to the pointer; the others appear where they were laid out.
constexpr std::string_view kLabelAtPointer = "YiYongDianDan123";

// The text and the image of an object's label, or nothing.
std::vector<std::string> labelOf(const std::string& object) {
  // Several objects may share a stem: "ZM_RHY" and "RHY" both lead to "Canvas/RHY_Text" and
  // "Canvas/RHY_Image". The keys are views of literals, which outlive the map.
  static const std::map<std::string_view, std::string> stems{{kLabelAtPointer, "YiYongDianDan123"},
                                                             {"ST1", "ST1"},
                                                             {"BD", "BD"},
                                                             {"JB", "JB"},
                                                             {"BDG", "BDG"},
                                                             {"ZM_RHY", "RHY"},
                                                             {"RHY", "RHY"},
                                                             {"ZM_BSJ", "BSJ"},
                                                             {"BSJ", "BSJ"},
                                                             {"ZM_MQ", "MQ"},
                                                             {"MQ_G", "MQ"},
                                                             {"ZM_MJ", "MJ"},
                                                             {"ZM_ZJD", "ZJD"},
                                                             {"ZJD", "ZJD"},
                                                             {"ZM_ZJC", "ZJC"},
                                                             {"ZJC", "ZJC"},
                                                             {"ZM_TES", "TES"},
                                                             {"TES", "TES"}};
  // "MJ" has a text of its own, "MJ_Text1", which the stem rule cannot form, so it is handled
  // before the lookup. "ZM_MJ" goes by the rule.
  if (object == "MJ") return {"Canvas/MJ_Text1", "Canvas/MJ_Image"};
  if (!stems.contains(object)) return {};
  return {"Canvas/" + stems.at(object) + "_Text", "Canvas/" + stems.at(object) + "_Image"};
}

struct DeskBeaker {
  Ref<Node> A_shaobei;  // 烧杯, "beaker".
};

}  // namespace

void SBCS3::onMouseEnter() {
  app().host().setCursor(cursorTexture.get());
  for (const std::string& part : labelOf(name())) {
    show(part);
    // Set on entering only, so the label stays put while the pointer moves on over the object.
    if (name() == kLabelAtPointer) find(part).setPosition({input().pointer() + Vec2{0, 50}, 0});
  }
}

void SBCS3::onMouseExit() {
  app().host().setCursor(nullptr);
  for (const std::string& part : labelOf(name())) hide(part);
}

void DanJiGameObject::onMouseDown() {
  Node& parent = *node().parent();
  // The tag is on the pressed node, but its parent is what gets hidden, and the parent's name
  // picks the child of "DaKai" to show. The node must therefore have a parent.
  if (node().tag == "YaoPing") {
    find("DaKai").child(parent.name()).show();
    parent.hide();
  }
  if (node().tag == "DongHua") parent.get<Animator>().setEnabled(true);
}

void DeskAniMation::start() {
  Node& beaker = find("Desk/shaobei");
  // Must run before a press, which reads this reference. Switching the renderer on undoes an
  // earlier press.
  app().processWide<DeskBeaker>().A_shaobei = beaker;
  beaker.get<MeshRenderer>().setEnabled(true);
}

void DeskAniMation::onMouseDown() {
  const std::vector<Node*> overlays = scene().findTagged("MouseTexture");
  // front() on an empty vector would be undefined, so a missing tag is reported instead.
  if (overlays.empty()) throw LookupError("no object is tagged \"MouseTexture\"");
  overlays.front()->get<OverlayPicture>().picture =
      app().processWide<PictureResources>().load("Pics/Ico/shuixingping");
  app().processWide<DeskBeaker>().A_shaobei->get<MeshRenderer>().setEnabled(false);
}

}  // namespace waterlab::shell
