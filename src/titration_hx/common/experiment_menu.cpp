/*
 * Toggles the panels and reloads scenes, carrying the form's texts across a reload in process-wide
 * storage. PXCD saves them with their scene's name and sets Yes_cool; after the load, start()
 * writes them back if the names agree and otherwise empties the fields. Both take the field order
 * from formOf, so an index means the same field on either side.
 */
#include "titration_hx/common/experiment_menu.h"

#include <array>

#include "engine/application.h"
#include "engine/ui/input_field.h"

namespace waterlab::hx {
namespace {

struct KeptEntries {
  // Ten is the size of the largest forms. Indexing is unchecked, so a longer form needs a larger
  // array.
  std::array<std::string, 10> ShuJu_Name2_SJ;  // 数据, "data": the texts of the fields.
  bool Yes_cool = false;                       // The next start puts them back,
  // Views a literal from formOf, which outlives the unloaded scene.
  std::string_view scene;                      // but only in the experiment that they come from.
};

struct Form {
  std::string_view scene;
  std::vector<std::string> fields;  // Paths.
};

Form numberedFields(std::string_view scene, const std::string& table, int count) {
  Form form{scene};
  for (int i = 1; i <= count; ++i)
    form.fields.push_back("Canvas/" + table + "/InputField" + std::to_string(i));
  return form;
}

// Marker objects tell the scenes apart.
Form formOf(const Scene& scene) {
  if (scene.tryFind("HX3")) return numberedFields("HX33", "SYSJ_HX3/SYSJ_HX2_SJ", 10);
  // HX1 is what remains when neither marker is found.
  if (!scene.tryFind("HX0")) return numberedFields("HX1", "SYSJ_HX2/SYSJ_HX2_SJ", 6);
  Form form = numberedFields("HX0", "SYSJ_HX0/SYSJ_HX0_SJ", 9);
  form.fields.emplace_back("Canvas/SYSJ_HX0/Bai/InputField9");
  return form;
}

}  // namespace

void shiYan::start() {
  const auto& kept = app().processWide<KeptEntries>();
  const Form form = formOf(scene());
  const bool restores = kept.Yes_cool && kept.scene == form.scene;
  for (std::size_t i = 0; i < form.fields.size(); ++i)
    get<InputField>(form.fields[i]).setText(restores ? kept.ShuJu_Name2_SJ[i] : "");
}

void shiYan::SYNR() { togglePanel(tryFind("HX3") ? "SYNR_HX3" : "SYNR_HX"); }

void shiYan::SYYL() { togglePanel(tryFind("HX3") ? "SYYL_HX3" : "SYYL_HX2"); }

void shiYan::SYSJ() {
  togglePanel(tryFind("HX3") ? "SYSJ_HX3" : "SYSJ_HX2");
  if (tryFind("HX3") || !hintIs(hint::kOpenDataForm)) return;
  setHint(hint::kPleaseTidyUp);
  showAcknowledgeButton();
}

void shiYan::PXCD() {
  auto& kept = app().processWide<KeptEntries>();
  const Form form = formOf(scene());
  kept.Yes_cool = true;
  kept.scene = form.scene;
  for (std::size_t i = 0; i < form.fields.size(); ++i)
    kept.ShuJu_Name2_SJ[i] = get<InputField>(form.fields[i]).text();
  app().loadScene(form.scene);
}

void shiYan::reset(std::string_view scene) {
  app().processWide<KeptEntries>().Yes_cool = false;
  app().loadScene(scene);
}

void shiYan::CZ_HX0() {
  // Yes_cool may stay set: the texts put back are then empty, which gives an empty form all the
  // same.
  app().processWide<KeptEntries>().ShuJu_Name2_SJ = {};
  app().loadScene("HX0");
}

void shiYan::Out() { app().quit(); }

}  // namespace waterlab::hx
