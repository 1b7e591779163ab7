// File paths travel through the programs as UTF-8 text and become UTF-16 only at
// the Windows calls, so a folder named in letters the ANSI code page cannot hold
// (a Cyrillic account name on a Western-European system) still works. The
// package's own texts (title, web address, ...) are not paths: they stay
// single-byte text of the system code page (package/code_page_text.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gd {

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF). Plain ASCII is.
bool IsUtf8(std::string_view text);

// Ill-formed sequences become U+FFFD, one per offending byte.
std::u16string Utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// A file-system path from UTF-8 text and back; the native form on Windows is UTF-16,
// elsewhere the bytes themselves.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

// The folder part of a Windows path: "C:\Pics\a.gdk" gives "C:\Pics", a file in
// a drive's root gives "C:\"; a bare name gives "".
std::string FolderOfFile(std::string_view path);

#ifdef _WIN32
// The two directions at the Windows API boundary, where wchar_t is UTF-16.
inline std::wstring WideFromUtf8(std::string_view utf8) {
  const std::u16string wide = Utf8ToUtf16(utf8);
  return std::wstring(wide.begin(), wide.end());
}
inline std::string Utf8FromWide(std::wstring_view wide) {
  return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}
#endif

}  // namespace gd
