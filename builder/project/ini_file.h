// INI texts as the language files use them: "[section]" lines and key=value
// entries. Section and key names match without regard to letter case; the
// first occurrence of a section or key wins.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

class IniFile {
 public:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;  // in file order
  };

  // Lines end at CR LF, CR or LF. A key ends at the first "="; names and values
  // lose their surrounding blanks; values keep at most 2047 characters.
  static IniFile Parse(std::string_view text);
  // nullopt when the file cannot be read.
  static std::optional<IniFile> Load(const std::filesystem::path& path);

  // Sections in file order, a repeated name listed once.
  const std::vector<Section>& Sections() const { return sections_; }
  const Section* FindSection(std::string_view name) const;
  // Empty when the section or key is missing.
  std::string Value(std::string_view section, std::string_view key) const;

 private:
  std::vector<Section> sections_;
};

}  // namespace gd
