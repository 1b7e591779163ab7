// An in-memory settings store with typed values, for the override rules.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "saver/settings/settings_store.h"

namespace gd::testing {

// Keeps absent and wrongly typed values apart, as the override rules treat them differently: the
// first keeps the package's value, the second fails loading.
class FakeSettingsStore : public SettingsStore {
 public:
  // Public so that tests can plant values of either type and inspect what was written; the
  // alternative held is the stored type.
  std::map<std::string, std::variant<int32_t, std::string>> values;

  Read ReadInteger(const std::string& name, int32_t& value) const override {
    const auto it = values.find(name);
    if (it == values.end()) return Read::kAbsent;
    // The caller's value stays untouched here, as it does for an absent name.
    if (!std::holds_alternative<int32_t>(it->second)) return Read::kWrongType;
    value = std::get<int32_t>(it->second);
    return Read::kOk;
  }
  Read ReadString(const std::string& name, std::string& value) const override {
    const auto it = values.find(name);
    if (it == values.end()) return Read::kAbsent;
    if (!std::holds_alternative<std::string>(it->second)) return Read::kWrongType;
    value = std::get<std::string>(it->second);
    return Read::kOk;
  }
  bool WriteInteger(const std::string& name, int32_t value) override {
    // Overwriting also replaces the type, so an integer written over a string reads back as an
    // integer.
    values[name] = value;
    return true;
  }
  bool WriteString(const std::string& name, const std::string& value) override {
    values[name] = value;
    return true;
  }
  // False when there was nothing to delete.
  bool DeleteValue(const std::string& name) override { return values.erase(name) > 0; }
};

}  // namespace gd::testing
