/*
 * Makes the canvas with its hint box and menu keeper, then the menu on it. titrationInterface has
 * to run first, because titrationMenu adds to that canvas and its last item calls that keeper.
 */
#include "scenes/hx/common/interface.h"

#include "scenes/widgets/menu.h"
#include "titration_hx/common/small_controls.h"

namespace waterlab::scenes {

TitrationInterface titrationInterface(Scene& scene) {
  Node& canvas = Canvas::create(scene, "Canvas");
  return {canvas, hintBox(canvas, hx::hint::kIntro).acknowledge.node(), canvas.add<hx::shiYan>()};
}

Node& titrationMenu(const TitrationInterface& interface, const TitrationMenuActions& actions) {
  ExperimentMenu menu(interface.canvas);
  menu.item("实验内容", actions.content);
  menu.item("实验原理", actions.principle);
  Node& data = menu.item("实验数据", actions.data).node();
  menu.item("平行测定", actions.parallelDetermination);
  // The capture adds the component once, while the menu is built; a press only calls it.
  menu.item("提示开关", [&toggle = interface.canvas.add<hx::Anniu5>()] { toggle.AN5(); });
  menu.item("重置", actions.reset);
  menu.item("返回").node().add<hx::FH>();
  menu.item("退出", [&keeper = interface.keeper] { keeper.Out(); });
  return data;
}

}  // namespace waterlab::scenes
