// Converts a language file into the translation table text a package carries.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gd {

enum class LanguageGroups { kAll, kFirstOnly };

// The template's file name in the builder's folder.
inline constexpr std::string_view kLanguageTemplateName = "languages.ini";

// For each group of the template (its sections in file order, "Version"
// skipped; only the first with kFirstOnly): the group's name, then key=value for
// each template key the language file translates, in template order; lines end
// with CR LF. Empty when the language file cannot be read.
std::string ExportLanguageText(const std::filesystem::path& templateFile,
                               const std::filesystem::path& languageFile, LanguageGroups groups);

// The language file of `language` in `languagesFolder`; empty for a name that
// is not a plain file name (the project file is outside input).
std::filesystem::path LanguageFilePath(const std::filesystem::path& languagesFolder,
                                       std::string_view language);

}  // namespace gd
