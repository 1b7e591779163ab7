/*
 * Asks FolderValueName for the names of five dialog kinds and gathers them in a set. A set drops
 * duplicates, so a size of five means that no two dialogs share one.
 */
#include "builder/ui/session/remembered_folders.h"

#include <gtest/gtest.h>

#include <set>

namespace gd {
namespace {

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
