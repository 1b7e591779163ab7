/*
 * Parses translation text into two parallel vectors, keys_ and values_, and looks texts up by a
 * linear scan in which the first match wins. The free functions work on one optional table held in
 * a function-local static, which loading replaces and freeing empties.
 */
#include "package/language_table.h"

namespace gd {

namespace {

std::optional<LanguageTable>& ProcessTable() {
  static std::optional<LanguageTable> table;
  return table;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  size_t at = 0;
  // `from` must not be empty, or the search would never advance.
  for (size_t hit; (hit = text.find(from, at)) != std::string_view::npos; at = hit + from.size()) {
    out.append(text.substr(at, hit - at));
    out.append(to);
  }
  out.append(text.substr(at));
  return out;
}

}  // namespace

LanguageTable LanguageTable::Parse(std::string_view text, std::string_view section) {
  LanguageTable table;
  std::string_view current;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;  // past CR, LF or the end
    // CR LF has to count as one line end: a leftover LF would read as an empty line, which has no
    // "=" and so would reset the current section.
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++at;

    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      current = line;
    } else if (section.empty() || section == current) {
      table.keys_.emplace_back(line.substr(0, equals));
      // Only the first "=" splits, so a value may contain more of them.
      table.values_.emplace_back(line.substr(equals + 1));
    }
  }
  return table;
}

std::string LanguageTable::Translate(std::string_view english) const {
  const std::string key = ReplaceAll(english, "\r\n", "#13");
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) return ReplaceAll(values_[i], "#13", "\r\n");
  }
  return std::string(english);
}

void LoadLanguage(std::string_view text, std::string_view section) {
  ProcessTable() = LanguageTable::Parse(text, section);
}

std::string Translate(std::string_view english) {
  const auto& table = ProcessTable();
  return table ? table->Translate(english) : std::string(english);
}

void FreeLanguage() { ProcessTable().reset(); }

}  // namespace gd
