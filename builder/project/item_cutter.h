// Finds collection items in a project file's text by plain text search.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gd {

// Repeatedly takes the stretch from the first opening tag "<name>" to the
// first closing tag "</name>" (letter case aside) while the closing tag lies
// after the opening one, and cuts that stretch out of the text before the
// next search, so text on both sides of a cut can join into a new tag.
// Kept in one buffer and searched from where the last cut ended: linear time.
class ItemCutter {
 public:
  ItemCutter(std::string text, std::string_view name);

  // The text between the next item's tags; empty when there is none.
  std::optional<std::string> Next();

 private:
  // The text as cut so far is text_[0, kept_) followed by text_[rest_, end).
  size_t JoinedSize() const { return kept_ + text_.size() - rest_; }
  std::string Joined(size_t from, size_t to) const;
  size_t Find(std::string_view tag) const;
  void Cut(size_t from, size_t to);

  std::string text_;
  std::string open_;
  std::string close_;
  size_t kept_ = 0;  // the kept part holds no whole tag
  size_t rest_ = 0;
};

}  // namespace gd
