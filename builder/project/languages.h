// The installed interface languages of compiled screensavers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gd {

// The folder of the language files: the builder's own folder's "languages\"
// on Windows 98, 98 SE and Me, otherwise below the user's application data.
std::filesystem::path LanguagesFolder(bool windows9x, const std::filesystem::path& builderFolder,
                                      const std::filesystem::path& appDataFolder);

// "Default (English)", then the name of each ".ini" file (extension in any
// letter case) without its extension, sorted without regard to letter case.
std::vector<std::string> InstalledLanguages(const std::vector<std::string>& fileNames);

// The names of the plain files in `folder`; none when it cannot be listed.
std::vector<std::string> FileNamesIn(const std::filesystem::path& folder);

}  // namespace gd
