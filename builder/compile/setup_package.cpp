/*
 * Fills the record at the end of a setup package from the project, the target's name and the sizes
 * of the parts already made. The screensaver's size must therefore be known before MakeSetupRecord
 * is called.
 */
#include "builder/compile/setup_package.h"

#include <limits>

#include "builder/compile/package_settings.h"
#include "builder/project/project_pages.h"
#include "package/package_writer.h"
#include "package/code_page_text.h"
#include "package/utf8_text.h"

namespace gd {

namespace {

int32_t CheckedLength(int64_t n) {
  // The record holds 32-bit lengths; a larger sum throws instead of wrapping.
  if (n < 0 || n > std::numeric_limits<int32_t>::max()) throw PackageWriteError("setup too large");
  return static_cast<int32_t>(n);
}

// The setup record holds single-byte text of the code page, not a path.
std::string CodePageStem(const std::filesystem::path& target) {
  return Utf16ToCodePage(Utf8ToUtf16(Utf8FromPath(target.stem())));
}

}  // namespace

std::string SetupScreensaverName(const ProjectRecord& project, const std::filesystem::path& target) {
  const std::string stem = project.title.empty() ? CodePageStem(target) : project.title;
  return TitleWithAllowedCharacters(stem) + ".scr";
}

SetupRecord MakeSetupRecord(const ProjectRecord& project, const std::filesystem::path& target,
                             int64_t screensaverSize, const SetupTexts& texts) {
  SetupRecord r;
  r.textsSize = CheckedLength(static_cast<int64_t>(texts.readme.size() + texts.languageData.size()));
  // Counts everything behind the installer stub: a screensaver of 5000 bytes, 30 bytes of texts
  // and a tail of 930 give 5960.
  r.embeddedSize = CheckedLength(screensaverSize + r.textsSize + SetupRecord::kTailSize);
  r.screensaverName = SetupScreensaverName(project, target);
  r.title = PackageTitle(project);
  r.website = project.website;
  r.addRemoveEntry = project.addRemoveEntry;
  r.startMenuShortcuts = project.startMenuShortcuts;
  r.desktopShortcut = project.desktopShortcut;
  // This cast and the one for the language data need no check, as neither length exceeds the sum
  // checked above.
  r.readmeLength = static_cast<int32_t>(texts.readme.size());
  r.secondTextLength = 0;
  r.languageDataLength = static_cast<int32_t>(texts.languageData.size());
  r.systemFolder = project.installDir;
  r.subfolder = project.installSubDir;
  return r;
}

}  // namespace gd
