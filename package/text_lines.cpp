/*
 * Cuts a text at its line breaks in one forward pass; the owning variant copies the views of the
 * first.
 */
#include "package/text_lines.h"

namespace gd {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t brk = text.find_first_of("\r\n", start);
    if (brk == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, brk - start));
    // compare stops at the text's end, so a final lone CR moves on by 1.
    start = brk + (text.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::vector<std::string> LinesOf(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  return {lines.begin(), lines.end()};
}

}  // namespace gd
