// Package texts are 8-bit in the system code page; windows show UTF-16.
#pragma once

#include <string>
#include <string_view>

#include "package/title_patch.h"

namespace gd {

inline std::wstring Widen(std::string_view text) {
  const std::u16string w = CodePageToUtf16(text);
  return std::wstring(w.begin(), w.end());
}

}  // namespace gd
