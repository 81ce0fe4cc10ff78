/*
 * Runs the sliding menu, its panels and the buttons that reload a scene. The arrow only flips a
 * flag and a direction, and the update of later frames does the sliding. The entries of the data
 * panel outlive a reload in a process-wide KeptEntries, whose flags the restart buttons set and
 * CongZhi::start reads to fill or clear the fields. A menu button uses its own colour as the
 * record of being pressed.
 */
#include "alkalinity/menu.h"

#include "alkalinity/controller.h"
#include "engine/ui/image.h"

namespace waterlab::alkalinity {

using namespace hint;

namespace {

constexpr std::string_view kMenu = "Canvas/jiandu_BJ1/CaiDan";
constexpr std::string_view kClosedMarker = "Canvas/jjjjjjjjjjjjj", kOpenMarker = "Canvas/jjjjjjjjjjjjj2";

struct KeptEntries {
  bool Z_YJTP = false;  // A parallel determination has been asked for.
  bool yi = true;       // The next start fills the entries from `vvvv`; else it clears them.
  std::array<std::string, 9> vvvv;
};

}  // namespace

void Button_XJ::jiantou() {
  CaiDan = !CaiDan;
  yier = CaiDan ? 1 : -1;
}

// Moves 25 a frame until the menu has passed its marker. With 40 to go and equal scales, the
// distance runs 40, 15, -10, and the menu rests 10 beyond. Before the first click yier is 0 and
// nothing moves.
void Button_XJ::update() {
  if (yier == 0) return;
  Node& menu = find(kMenu);
  const float ahead = find(CaiDan ? kOpenMarker : kClosedMarker).position().x - menu.position().x;
  if (ahead * float(yier) >= 0) menu.local.position.x += 25 * float(yier);
}

bool Button_XJ::toggle(const std::string& panel) {
  const bool opens = !present(panel);
  find("Canvas/" + panel).setActive(opens);
  return opens;
}

void Button_XJ::SYSJ() {
  if (!toggle("SYSJ")) return;
  // Reached only when the panel opens, so closing it does not move the hint on.
  advance(kRecord, kEmptyFlask);
  show("Canvas/AT");
  turnOn<BoxCollider>("FY2/FY_G");
}

void Button_XJ::showOperationPanel(bool shown) {
  for (const char* part : {"Image (1)", "TSKT", "TSKT/ST_Text", "Button_HC"})
    node().child(part).setActive(!shown);
  node().child("CaoZuo").setActive(shown);
}

void Button_XJ::TC() {
  app().settings().deleteAll();
  app().quit();
}

void CongZhi::start() {
  const auto& kept = app().processWide<KeptEntries>();
  if (kept.Z_YJTP || !kept.yi) find("Image (2)").get<button_Zong>().wear(4);
  for (std::size_t i = 0; i < SYSJ.size(); ++i) SYSJ[i]->setText(kept.yi ? kept.vvvv[i] : "");
}

void CongZhi::CongZhiYX222() {
  auto& kept = app().processWide<KeptEntries>();
  kept.Z_YJTP = true;
  if (!node().get<Button_XJ>().CaiDan) return;
  kept.yi = true;
  // Copied before the load, so that start can put the texts into the fields of the next scene.
  for (std::size_t i = 0; i < SYSJ.size(); ++i) kept.vvvv[i] = SYSJ[i]->text();
  app().loadScene("JT3");
}

void CongZhi::CZCZ() {
  for (const Ref<InputField>& entry : SYSJ) entry->setText("");
  app().loadScene("asd");
  app().processWide<KeptEntries>().yi = false;
}

void CongZhi::CongZhiYX() {
  app().processWide<KeptEntries>().yi = true;
  for (std::size_t i = 0; i < SYSJ.size(); ++i) app().settings().set(kKeys[i], SYSJ[i]->text());
  app().loadScene("asd");
}

// Looks run from 0 to 5; at() throws on a larger number.
void button_Zong::wear(std::size_t look) { node().get<Image>().color = TH_TP.at(look); }

void button_Zong::button(std::size_t number) {
  auto& menu = find("Canvas").get<Button_XJ>();
  if (!menu.CaiDan) return;
  // A colour other than the pressed one means a first click, which only changes the look; the next
  // click restores look 0 and closes the panel. The looks of a button must therefore differ from
  // each other.
  if (node().get<Image>().color != TH_TP.at(number)) return wear(number);
  wear(0);
  if (number == 1) menu.SYNR2();
  if (number == 2) menu.SYYL2();
  if (number == 3) menu.SYSJ2();
}

void TCTCTCTCT::CZTC() {
  app().settings().deleteAll();
  app().loadScene("asd");
}

void PengZhuangHaHa::update() {
  const int width = int(app().screenSize().x), eleventh = width / 11, fiftieth = width / 50;
  const float x = node().position().x;
  // On a screen 1100 wide the values are 100 and 22: the element slides 15 a frame until it is
  // left of -122, but one resting at exactly 100 does not start.
  if (x != float(eleventh) && controller().QuanJuSX && x >= float(-eleventh - fiftieth))
    translate(node(), {-15, 0, 0});
}

void cecececececece::start() { find(kMenu).setPosition(find(kClosedMarker).position()); }

void cecececececece::update() {
  if (input().keyDown(keyOf('F'))) show("WEXOCamera2/Camera250");
  if (input().keyDown(keyOf('G'))) hide("WEXOCamera2/Camera250");
}

}  // namespace waterlab::alkalinity
