/*
 * Turns a dropped path into one action, judging by the caller's folder flag and the path's
 * extension, and composes the text for a refused screensaver. Nothing here reads the disk.
 */
#include "builder/ui/frame/dropped_files.h"

#include "package/ascii_case.h"
#include "package/media_kind.h"

namespace gd {

DropAction DropActionFor(std::string_view path, bool isFolder) {
  // Tested before the extension, so that a folder called "trip.scr" is added as a folder and not
  // refused.
  if (isFolder) return DropAction::kAddFolder;
  const std::string_view extension = ExtensionOf(path);
  if (EqualsNoCase(extension, ".tqz")) return DropAction::kOpenProject;
  if (EqualsNoCase(extension, ".scr")) return DropAction::kRefuseScreensaver;
  switch (MediaKindOfExtension(extension)) {
    case MediaKind::kImage:
    case MediaKind::kVideo: return DropAction::kAddMedia;
    case MediaKind::kAudio: return DropAction::kAddMusic;
    default: return DropAction::kIgnore;
  }
}

std::string CompiledScreensaverWarning(std::string_view title) {
  std::string text(title);
  text += " can't open and modify compiled screensaver files.\n\rDrag images and media to ";
  text += title;
  text += " window to create a screen saver.";
  return text;
}

}  // namespace gd
