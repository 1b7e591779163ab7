// The package's own texts (title, web address, font names, ...) are single-byte
// text of the system code page; windows and the registry take UTF-16. File paths
// are UTF-8 instead (package/utf8_text.h).
#pragma once

#include <string>
#include <string_view>

namespace gd {

// Converts single-byte text of the system code page to UTF-16. On Windows this is
// the active code page; elsewhere Windows-1252 (Latin-1 for the bytes it shares).
std::u16string CodePageToUtf16(std::string_view text);
// The other way; characters the code page lacks become "?".
std::string Utf16ToCodePage(std::u16string_view text);

#ifdef _WIN32
// Code-page text at the Windows API boundary, where wchar_t is UTF-16.
inline std::wstring WideFromCodePage(std::string_view text) {
  const std::u16string wide = CodePageToUtf16(text);
  return std::wstring(wide.begin(), wide.end());
}
#endif

}  // namespace gd
