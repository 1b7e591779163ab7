#include "builder/ui/frame/dropped_files.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

TEST(DroppedFiles, EachKindHasItsAction) {
  const struct {
    const char* path;
    bool folder;
    DropAction action;
  } cases[] = {
      {"C:\\p\\holiday.TQZ", false, DropAction::kOpenProject},
      {"C:\\p\\holiday.gdk", false, DropAction::kIgnore},
      {"C:\\p\\sea.jpg", false, DropAction::kAddMedia},
      {"C:\\p\\clip.Avi", false, DropAction::kAddMedia},
      {"C:\\phone\\IMG_0001.HEIC", false, DropAction::kAddMedia},
      {"C:\\scan\\page.tif", false, DropAction::kAddMedia},
      {"C:\\web\\banner.webp", false, DropAction::kAddMedia},
      {"C:\\p\\movie.swf", false, DropAction::kIgnore},
      {"C:\\p\\song.mp3", false, DropAction::kAddMusic},
      {"C:\\p\\Sea Saver.SCR", false, DropAction::kRefuseScreensaver},
      {"C:\\p\\notes.txt", false, DropAction::kIgnore},
      {"C:\\p\\pictures.jpg", true, DropAction::kAddFolder},
  };
  for (const auto& c : cases) EXPECT_EQ(DropActionFor(c.path, c.folder), c.action) << c.path;
}

TEST(DroppedFiles, ScreensaverWarningNamesTheProgramTwice) {
  EXPECT_EQ(CompiledScreensaverWarning("Glimmerdeck 4"),
            "Glimmerdeck 4 can't open and modify compiled screensaver files.\n\rDrag images and media to "
            "Glimmerdeck 4 window to create a screen saver.");
}

}  // namespace
}  // namespace gd
