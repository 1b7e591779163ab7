// How a project's settings become the package's trailer fields, texts and item
// entries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "builder/project/project_record.h"
#include "package/records.h"

namespace gd {

inline constexpr std::string_view kUntitledTitle = "My Screen Saver";

// One media item: its file and its settings. An item record is taken only when
// its FilePath equals its line of Files; otherwise the item has new-item values.
struct BuildItem {
  std::string path;
  ItemSetting settings;
};
std::vector<BuildItem> BuildItems(const ProjectRecord& project);
std::vector<std::string> MusicFiles(const ProjectRecord& project);

// The trailer fields that come from the settings; sizes and counts are left to
// the package writer.
PackageTrailer TrailerSettings(const ProjectRecord& project);

// The title as text 1 and the setup record hold it.
std::string PackageTitle(const ProjectRecord& project);
std::string IncludedReadme(const ProjectRecord& project);
PackageTexts TextsFor(const ProjectRecord& project, std::string languageData);

// The entry of an item, before the writer fills its offset and sizes.
ItemEntry EntryFor(const BuildItem& item, int32_t maskIndex, int32_t soundIndex);

// Extension of a path with its dot, in the letter case given.
std::string LowerExtension(const std::string& path);

// Videos and Flash movies, by extension in any letter case.
bool IsVideoOrFlash(const std::string& path);

}  // namespace gd
