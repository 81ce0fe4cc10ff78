#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/host.h"

namespace waterlab {

// Values that outlive the run, in a JSON file of the data folder. A file that cannot be read or written is
// logged, and the values then live in memory only.
class Settings {
 public:
  using Value = std::variant<std::string, int, float>;

  explicit Settings(Host& host);

  // `fallback` when the key is absent or holds another type.
  template <class T>
  T get(const std::string& key, T fallback) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
  }

  void set(const std::string& key, Value value);
  void deleteAll();

 private:
  std::string path() const;
  void save() const;

  Host& host_;
  std::map<std::string, Value> values_;
};

}  // namespace waterlab
