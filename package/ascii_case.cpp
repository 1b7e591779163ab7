/*
 * Builds equality, ordering and search on the header's single-character folds, so they agree on
 * which letters match, and compares the texts in place without folded copies.
 */
#include "package/ascii_case.h"

#include <algorithm>

namespace gd {

namespace {
bool SameNoCase(char a, char b) { return LowerAscii(a) == LowerAscii(b); }
}  // namespace

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperAscii(c);
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameNoCase);
}

bool LessNoCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Compared as unsigned: where char is signed, byte 0xE9 would be negative and sort before 'a'
    // instead of after it.
    return static_cast<unsigned char>(LowerAscii(x)) < static_cast<unsigned char>(LowerAscii(y));
  });
}

size_t FindNoCase(std::string_view text, std::string_view needle, size_t from) {
  if (from > text.size()) return std::string_view::npos;
  const auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), needle.begin(),
                              needle.end(), SameNoCase);
  // An empty needle is found at `from`, even when that is the end of the text, so reaching end()
  // means no match only for a non-empty one.
  return it == text.end() && !needle.empty() ? std::string_view::npos
                                              : static_cast<size_t>(it - text.begin());
}

}  // namespace gd
