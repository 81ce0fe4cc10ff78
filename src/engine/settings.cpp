/*
 * Keeps typed values in memory and mirrors them to disk. The constructor reads the file once;
 * after that each change rewrites it whole, through a draft that is renamed over the old file.
 */
#include "engine/settings.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace waterlab {

using nlohmann::json;

Settings::Settings(Host& host) : host_(host) {
  std::ifstream file(path());
  // No file, as on a first run, means no values and no log entry.
  if (!file) return;
  std::string text;
  std::getline(file, text, '\0');
  const json stored = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) {
    host_.log(Severity::Error, path() + " is damaged; using default settings");
    return;
  }
  for (const auto& entry : stored.items()) {
    // Booleans, nulls, arrays and objects are skipped, so the next save drops them.
    const json& value = entry.value();
    if (value.is_string()) values_[entry.key()] = value.get<std::string>();
    if (value.is_number_integer()) values_[entry.key()] = value.get<int>();
    if (value.is_number_float()) values_[entry.key()] = value.get<float>();
  }
}

void Settings::set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  save();
}

void Settings::deleteAll() {
  values_.clear();
  save();
}

std::string Settings::path() const { return host_.dataFolder() + "/settings.json"; }

void Settings::save() const {
  json stored = json::object();
  for (const auto& entry : values_)
    std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);

  // Renaming is atomic, so a crash leaves either the old file or the new one.
  const std::string draft = path() + ".new";
  std::ofstream file(draft);
  // `replace` turns invalid UTF-8 into U+FFFD where dump() would otherwise throw. 2.0f is written
  // as 2.0 and so loads as a float again.
  file << stored.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
  // Closing flushes, so the test below also sees late write errors.
  file.close();
  if (file && std::rename(draft.c_str(), path().c_str()) == 0)
    host_.dataFolderChanged();
  else
    host_.log(Severity::Error, "cannot write " + path());
}

}  // namespace waterlab
