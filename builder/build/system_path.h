// Paths held as single-byte text of the system code page (project files store
// them so) turned into file-system paths.
#pragma once

#include <filesystem>
#include <string_view>

#include "package/title_patch.h"

namespace gd {

inline std::filesystem::path SystemPath(std::string_view text) {
#ifdef _WIN32
  const std::u16string wide = CodePageToUtf16(text);
  return std::filesystem::path(std::wstring(wide.begin(), wide.end()));
#else
  return std::filesystem::path(std::string(text));
#endif
}

}  // namespace gd
