/*
 * Converts between single-byte text and UTF-16, with one implementation per platform. On Windows
 * each direction calls the system twice, first for the length and then for the text. Elsewhere one
 * 32-entry table serves both directions, indexed by byte one way and searched by character the
 * other, while the remaining bytes keep their value.
 */
#include "package/code_page_text.h"

#include <algorithm>
#include <iterator>

#ifdef _WIN32
#include <windows.h>
#endif

namespace gd {

#ifndef _WIN32
// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t k1252From80To9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
#endif

std::u16string CodePageToUtf16(std::string_view text) {
#ifdef _WIN32
  // The API treats a zero length as an error, so empty text is answered here.
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::u16string out(static_cast<size_t>(n), u'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                      reinterpret_cast<wchar_t*>(out.data()), n);
  return out;
#else
  std::u16string out;
  out.reserve(text.size());
  // Byte 0x80 takes entry 0, 0x20AC; byte 0xE9 stays 0x00E9.
  for (unsigned char c : text) out.push_back(c >= 0x80 && c <= 0x9F ? k1252From80To9F[c - 0x80] : c);
  return out;
#endif
}

std::string Utf16ToCodePage(std::u16string_view text) {
#ifdef _WIN32
  if (text.empty()) return {};
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int length = static_cast<int>(text.size());
  const int n = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, "?", nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide, length, out.data(), n, "?", nullptr);
  return out;
#else
  std::string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    // The index found gives the byte back: 0x2122 is entry 25, so 0x99. U+0080 is not in the table
    // and becomes "?", as does each half of a surrogate pair.
    const char16_t* special = std::find(std::begin(k1252From80To9F), std::end(k1252From80To9F), c);
    if (special != std::end(k1252From80To9F))
      out.push_back(static_cast<char>(0x80 + (special - std::begin(k1252From80To9F))));
    else
      out.push_back(c < 0x100 && !(c >= 0x80 && c <= 0x9F) ? static_cast<char>(c) : '?');
  }
  return out;
#endif
}

}  // namespace gd
