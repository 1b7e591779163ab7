// The interface language of the runtime's and the installer's windows: a
// translation table carried in the package (and in a setup's language data) as
// one text of section headers and "key=value" pairs. Keys are the English texts
// as the windows show them, line breaks written as "#13".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

class LanguageTable {
 public:
  // Takes the pairs of `section` (every pair when `section` is empty), in order.
  // Lines end at CR LF, a lone CR or a lone LF; a line without "=" names the
  // section of the pairs after it.
  static LanguageTable Parse(std::string_view text, std::string_view section);

  // The value of the first pair whose key equals `english` (line breaks as
  // "#13"), with "#13" turned back into line breaks; `english` when none does.
  std::string Translate(std::string_view english) const;

  const std::vector<std::string>& Keys() const { return keys_; }

 private:
  std::vector<std::string> keys_;
  std::vector<std::string> values_;
};

// The process-wide table of the running program. Until LoadLanguage has run
// (and after FreeLanguage), Translate returns its argument.
void LoadLanguage(std::string_view text, std::string_view section);
std::string Translate(std::string_view english);
void FreeLanguage();

}  // namespace gd
