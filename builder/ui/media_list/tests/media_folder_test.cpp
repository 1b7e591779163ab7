/*
 * Fills temporary folders with small files and checks which names the folder scan returns, and
 * that a missing folder gives an empty list.
 */
#include "builder/ui/media_list/media_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "package/tests/temp_dir.h"
#include "package/utf8_text.h"

namespace gd {
namespace {

TEST(MediaFolder, TakesPicturesVideosAndFlashDirectlyInTheFolder) {
  testing::TempDir dir;
  // The files hold just one byte, so names alone decide. Mixed-case extensions must match too,
  // while audio, text, psd and a name without extension must be left out.
  for (const char* name : {"a.JPG", "b.png", "c.avi", "d.swf", "e.wav", "f.txt", "g.mp3", "noext", "h.Gif",
                           "i.HEIC", "j.webp", "k.tif", "l.tiff", "m.avif", "n.jxr", "o.heif", "p.wdp", "q.psd"})
    std::ofstream(dir / name) << "x";
  std::filesystem::create_directories(dir / "sub");
  // A picture one level down shows that the scan does not descend.
  std::ofstream(dir / "sub" / "deep.jpg") << "x";
  std::filesystem::create_directories(dir / "folder.jpg");  // a folder named like a picture

  std::vector<std::string> found = MediaFilesInFolder(Utf8FromPath(dir.Path()));
  std::vector<std::string> names;
  for (const std::string& path : found) names.push_back(Utf8FromPath(PathFromUtf8(path).filename()));
  // Directory order is unspecified, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.JPG", "b.png", "c.avi", "d.swf", "h.Gif", "i.HEIC", "j.webp",
                                              "k.tif", "l.tiff", "m.avif", "n.jxr", "o.heif", "p.wdp"}));
  for (const std::string& path : found) EXPECT_TRUE(std::filesystem::is_regular_file(PathFromUtf8(path)));
}

TEST(MediaFolder, AFolderThatCannotBeReadGivesNothing) {
  testing::TempDir dir;
  // `missing` is never created, so opening it fails.
  EXPECT_TRUE(MediaFilesInFolder(Utf8FromPath(dir / "missing")).empty());
}

}  // namespace
}  // namespace gd
