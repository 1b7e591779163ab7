#include "package/title_patch.h"

#include <algorithm>
#include <array>

#include "package/code_page_text.h"

namespace gd {

namespace {

// The placeholder as a string-table entry: its 16-bit length (30), then the
// 60 bytes of UTF-16. Requiring the length keeps the search off any other copy
// of the same characters in the program's data.
std::array<uint8_t, 62> PlaceholderEntryBytes() {
  std::array<uint8_t, 62> bytes{};
  bytes[0] = static_cast<uint8_t>(kTitlePlaceholder.size());
  for (size_t i = 0; i < kTitlePlaceholder.size(); ++i) {
    bytes[2 + 2 * i] = static_cast<uint8_t>(kTitlePlaceholder[i] & 0xFF);
    bytes[3 + 2 * i] = static_cast<uint8_t>(kTitlePlaceholder[i] >> 8);
  }
  return bytes;
}

std::string_view TrimBlanks(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

bool PatchTitle(std::vector<uint8_t>& stub, std::string_view title) {
  const std::string_view trimmed = TrimBlanks(title);
  if (trimmed.empty()) return false;
  const auto entry = PlaceholderEntryBytes();
  auto found = std::search(stub.begin(), stub.end(), entry.begin(), entry.end());
  if (found == stub.end()) return false;
  const auto at = found + 2;  // past the length

  std::string padded(trimmed.substr(0, kTitlePlaceholder.size()));
  padded.resize(kTitlePlaceholder.size(), ' ');
  std::u16string wide = CodePageToUtf16(padded);
  wide.resize(kTitlePlaceholder.size(), u' ');  // a multi-byte code page may yield fewer
  for (size_t i = 0; i < wide.size(); ++i) {
    at[2 * i] = static_cast<uint8_t>(wide[i] & 0xFF);
    at[2 * i + 1] = static_cast<uint8_t>(wide[i] >> 8);
  }
  return true;
}

}  // namespace gd
