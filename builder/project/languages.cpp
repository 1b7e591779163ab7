/*
 * Finds where language files live, lists the files there and turns their names into the choices
 * offered. FileNamesIn supplies names that InstalledLanguages can filter and sort without touching
 * the disk.
 */
#include "builder/project/languages.h"

#include <algorithm>

#include "package/ascii_case.h"
#include "builder/project/project_record.h"
#include "package/utf8_text.h"

namespace gd {

std::filesystem::path LanguagesFolder(bool windows9x, const std::filesystem::path& builderFolder,
                                      const std::filesystem::path& appDataFolder) {
  if (windows9x) return builderFolder / "languages";
  return appDataFolder / "Orvanex" / "Pictorell" / "Languages";
}

std::vector<std::string> InstalledLanguages(const std::vector<std::string>& fileNames) {
  constexpr std::string_view kExtension = ".ini";
  std::vector<std::string> names;
  for (const auto& file : fileNames) {
    // A file called just ".ini" would give an empty name. "Deutsch.INI" has 11 characters, so its
    // stem is the first 7.
    if (file.size() <= kExtension.size()) continue;
    const size_t stem = file.size() - kExtension.size();
    if (EqualsNoCase(std::string_view(file).substr(stem), kExtension)) names.push_back(file.substr(0, stem));
  }
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return LessNoCase(a, b); });
  // Added after sorting, so the default stays first whatever the other names are.
  names.insert(names.begin(), std::string(kDefaultLanguage));
  return names;
}

std::vector<std::string> FileNamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // An error while stepping ends the loop, and the names gathered so far are kept.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(Utf8FromPath(it->path().filename()));
  }
  return names;
}

}  // namespace gd
