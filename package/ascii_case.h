// Letter-case folding, comparison and search over single-byte text. Only the
// ASCII letters fold; bytes above 127 compare as they are. This is locale-free
// on purpose: package and project texts are in the system code page, where the
// C library's toupper/tolower would fold accented letters (or not) by whatever
// locale the process runs in, so file extensions, member names and keys would
// match on one machine and not on another.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gd {

inline char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
inline char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string LowerAscii(std::string_view s);
std::string UpperAscii(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
// True when a sorts before b with the letter case removed (a prefix first).
bool LessNoCase(std::string_view a, std::string_view b);
// First occurrence of `needle` in `text` at or after `from`; npos if none.
size_t FindNoCase(std::string_view text, std::string_view needle, size_t from = 0);

}  // namespace gd
