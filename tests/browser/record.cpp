// Usage: record BUTTON SCENE
// Prints, as JSON, what the simulated student's fingers do on a phone, from the cover page by way of the menu
// button BUTTON to the end of SCENE, and the hints that appear meanwhile. The browser test performs it.
#include <iostream>
#include <nlohmann/json.hpp>

#include "support/rehearsal.h"

namespace waterlab::testing {
namespace {

using Kind = InputEvent::Kind;
using nlohmann::json;

constexpr Vec2 kPhone{915, 412};

json describe(const InputEvent& event) {
  if (event.kind == Kind::Text) return {{"type", event.text}};
  if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp)
    throw std::runtime_error("fingers press no keys");
  const char* phase = event.kind == Kind::TouchDown ? "down" : event.kind == Kind::TouchUp ? "up" : "move";
  return {{"touch", phase},
          {"finger", event.finger},
          {"x", event.position.x},
          {"y", kPhone.y - event.position.y}};
}

json record(const std::string& button, const std::string& scene) {
  Rehearsal lab(std::string(scenes::kFirstScene), {.device = Device::Touch, .screen = kPhone});
  json script = json::array();
  const auto note = [&](json entry) {
    entry["frame"] = lab.app.scene().frame();
    script.push_back(std::move(entry));
  };
  lab.student.onSend = [&](const InputEvent& event) { note(describe(event)); };
  lab.onHint = [&] { note({{"path", walkthroughOf(scene)->hintLabel}, {"shows", lab.hint()}}); };
  lab.student.click("Start");
  lab.student.click(button);
  lab.follow(scene);
  lab.playToEnd();
  if (scene == "HX0") {
    lab.student.chooseFromMenu("平行测定");
    lab.student.chooseFromMenu("实验数据");
    note({{"path", "SYSJ_HX0/SYSJ_HX0_SJ/InputField7"}, {"shows", "12.40"}});
  }
  return script;
}

}  // namespace
}  // namespace waterlab::testing

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: record BUTTON SCENE");
  std::cout << waterlab::testing::record(argv[1], argv[2]) << '\n';
  return 0;
} catch (const std::exception& error) {
  std::cerr << "record: " << error.what() << '\n';
  return 1;
}
