// The per-user store of a screensaver's settings: on Windows the registry key
// "Software\Glimmerdeck\<name>" of the current user.
#pragma once

#include <cstdint>
#include <string>

namespace gd {

class SettingsStore {
 public:
  enum class Read { kAbsent, kOk, kWrongType };

  virtual ~SettingsStore() = default;
  // Integers and Booleans are 32-bit numbers.
  virtual Read ReadInteger(const std::string& name, int32_t& value) const = 0;
  // UTF-8 text (stored as a string value): the user's own playlist holds paths; the
  // effect selection's bytes are all below 128, so they stay as they are.
  virtual Read ReadString(const std::string& name, std::string& value) const = 0;
  // Both return false when the value could not be written.
  virtual bool WriteInteger(const std::string& name, int32_t value) = 0;
  virtual bool WriteString(const std::string& name, const std::string& value) = 0;
  // Removes a value; false when it could not be removed (an absent value included).
  virtual bool DeleteValue(const std::string& name) = 0;
};

}  // namespace gd
