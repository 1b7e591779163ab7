#include "builder/project/item_cutter.h"

#include <algorithm>
#include <cstring>

#include "package/ascii_case.h"

namespace gd {

namespace {

// "<" name ">" built by appending: GCC 12 warns wrongly about a literal added to a string.
std::string Tag(std::string_view start, std::string_view name) {
  std::string tag(start);
  tag.append(name).append(">");
  return tag;
}

}  // namespace

ItemCutter::ItemCutter(std::string text, std::string_view name)
    : text_(std::move(text)), open_(Tag("<", name)), close_(Tag("</", name)) {}

std::string ItemCutter::Joined(size_t from, size_t to) const {
  std::string s;
  if (from < kept_) s.append(text_, from, std::min(to, kept_) - from);
  if (to > kept_) {
    const size_t a = std::max(from, kept_);
    s.append(text_, rest_ + (a - kept_), to - a);
  }
  return s;
}

// Position in the joined text. As the kept part holds no whole tag, a match
// either spans the join or lies wholly in the rest.
size_t ItemCutter::Find(std::string_view tag) const {
  const size_t reach = tag.size() - 1;
  const size_t from = kept_ > reach ? kept_ - reach : 0;
  const size_t to = std::min(JoinedSize(), kept_ + reach);
  const size_t across = FindNoCase(Joined(from, to), tag);
  if (across != std::string_view::npos) return from + across;
  const size_t inRest = FindNoCase(text_, tag, rest_);
  return inRest == std::string_view::npos ? inRest : kept_ + (inRest - rest_);
}

// Removes joined [from, to); `to` always lies past the kept part.
void ItemCutter::Cut(size_t from, size_t to) {
  const size_t newRest = rest_ + (to - kept_);
  if (from > kept_) std::memmove(&text_[kept_], &text_[rest_], from - kept_);
  kept_ = from;
  rest_ = newRest;
}

std::optional<std::string> ItemCutter::Next() {
  const size_t open = Find(open_);
  if (open == std::string_view::npos) return std::nullopt;
  const size_t close = Find(close_);
  if (close == std::string_view::npos || close < open) return std::nullopt;
  std::string content = Joined(open + open_.size(), close);
  Cut(open, close + close_.size());
  return content;
}

}  // namespace gd
