/*
 * Joins two INI files into one text: the template decides which groups and keys appear and in what
 * order, and the language file supplies the values. A group's name is written even when none of
 * its keys is translated.
 */
#include "builder/project/language_export.h"

#include "package/ascii_case.h"
#include "builder/project/ini_file.h"
#include "builder/project/stored_path.h"

namespace gd {

std::string ExportLanguageText(const std::filesystem::path& templateFile,
                               const std::filesystem::path& languageFile, LanguageGroups groups) {
  const auto language = IniFile::Load(languageFile);
  if (!language) return {};
  // A missing template means no groups: the table is empty.
  const IniFile templ = IniFile::Load(templateFile).value_or(IniFile{});

  std::string text;
  for (const auto& group : templ.Sections()) {
    if (EqualsNoCase(group.name, "Version")) continue;
    text += group.name + "\r\n";
    for (const auto& entry : group.entries) {
      const std::string value = language->Value(group.name, entry.key);
      if (!value.empty()) text += entry.key + "=" + value + "\r\n";
    }
    // This comes after the "Version" skip, so kFirstOnly yields the first real group even when
    // "Version" leads the template.
    if (groups == LanguageGroups::kFirstOnly) break;
  }
  return text;
}

std::filesystem::path LanguageFilePath(const std::filesystem::path& languagesFolder,
                                       std::string_view language) {
  // Separators, a colon or a dot name could lead out of the languages folder.
  if (language.empty() || language == "." || language == ".." ||
      language.find_first_of("/\\:") != std::string_view::npos)
    return {};
  return languagesFolder / StoredPath(std::string(language) + ".ini");
}

}  // namespace gd
