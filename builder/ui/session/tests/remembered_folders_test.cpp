#include "builder/ui/session/remembered_folders.h"

#include <gtest/gtest.h>

#include <set>

namespace gd {
namespace {

TEST(RememberedFolders, AFilesFolderIsWhatComesBeforeItsName) {
  struct Case {
    std::string_view path;
    std::string_view folder;
  };
  const Case cases[] = {
      {"C:\\Pics\\Sea\\Sea.gdk", "C:\\Pics\\Sea"},
      {"C:\\Sea.gdk", "C:\\"},
      {"Z:/home/me/Sea.gdk", "Z:/home/me"},
      {"\\\\server\\share\\Sea.gdk", "\\\\server\\share"},
      {"Sea.gdk", ""},
      {"C:\\Pics\\", "C:\\Pics"},
  };
  for (const Case& c : cases) EXPECT_EQ(FolderOfFile(c.path), c.folder) << c.path;
}

TEST(RememberedFolders, EveryDialogHasItsOwnValue) {
  std::set<std::string_view> names;
  for (const FileDialogKind dialog : {FileDialogKind::kOpenMedia, FileDialogKind::kOpenMusic,
                                      FileDialogKind::kOpenBackground, FileDialogKind::kSaveProject,
                                      FileDialogKind::kOpenProject}) {
    EXPECT_FALSE(FolderValueName(dialog).empty());
    names.insert(FolderValueName(dialog));
  }
  EXPECT_EQ(names.size(), 5u);
}

}  // namespace
}  // namespace gd
