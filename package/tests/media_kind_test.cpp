/*
 * Checks which media kind a path gets from its extension, and what counts as the extension at all.
 * A table pairs paths with expected kinds, and a second test looks at the extension text alone.
 */
#include "package/media_kind.h"

#include <gtest/gtest.h>

namespace gd {
namespace {

// Near misses matter as much as hits: .mp4x, .jpgx and .heics must give kOther, so matching a
// known extension as a mere prefix would fail here. A name that is only ".jpg" is still an image,
// though std::filesystem would see no extension in it.
TEST(MediaKind, ByExtensionInAnyCaseAfterTheLastFolder) {
  const struct {
    const char* path;
    MediaKind kind;
  } cases[] = {
      {"C:\\Pics\\sea.JPG", MediaKind::kImage},
      {"C:\\Pics\\sea.jpeg", MediaKind::kImage},
      {"sea.Png", MediaKind::kImage},
      {"C:\\v\\clip.mpeg", MediaKind::kVideo},
      {"C:\\v\\clip.WmV", MediaKind::kVideo},
      {"C:\\v\\phone.MP4", MediaKind::kVideo},
      {"C:\\v\\phone.m4v", MediaKind::kVideo},
      {"C:\\v\\camera.Mov", MediaKind::kVideo},
      {"C:\\v\\old.3gp", MediaKind::kVideo},
      {"C:\\v\\film.mkv", MediaKind::kVideo},
      {"C:\\v\\film.asf", MediaKind::kVideo},
      {"C:\\v\\film.avi", MediaKind::kVideo},
      {"C:\\v\\film.MPG", MediaKind::kVideo},
      {"movie.swf", MediaKind::kFlash},
      {"movie.FLA", MediaKind::kFlash},
      {"C:\\m\\song.mp3", MediaKind::kAudio},
      {"C:\\m\\song.Mid", MediaKind::kAudio},
      {"C:\\m\\song.M4A", MediaKind::kAudio},
      {"C:\\m\\song.aac", MediaKind::kAudio},
      {"C:\\m\\song.Flac", MediaKind::kAudio},
      {"C:\\m\\song.wav", MediaKind::kAudio},
      {"C:\\m\\song.wma", MediaKind::kAudio},
      {"C:\\v\\clip.mp4x", MediaKind::kOther},
      {"C:\\p\\scan.tif", MediaKind::kImage},
      {"C:\\p\\scan.TIFF", MediaKind::kImage},
      {"C:\\phone\\IMG_0001.HEIC", MediaKind::kImage},
      {"C:\\phone\\burst.heif", MediaKind::kImage},
      {"C:\\web\\banner.WebP", MediaKind::kImage},
      {"C:\\web\\photo.avif", MediaKind::kImage},
      {"C:\\p\\hdr.jxr", MediaKind::kImage},
      {"C:\\p\\hdr.wdp", MediaKind::kImage},
      {"C:\\p\\photo.heics", MediaKind::kOther},
      {"C:\\p\\project.gdk", MediaKind::kOther},
      {"C:\\p\\saver.scr", MediaKind::kOther},
      {"C:\\folder.jpg\\noextension", MediaKind::kOther},  // the dot is in a folder's name
      {"C:\\p\\.jpg", MediaKind::kImage},
      {"", MediaKind::kOther},
      {"C:\\p\\x.jpgx", MediaKind::kOther},
  };
  // The path is printed because all rows share this one check.
  for (const auto& c : cases) EXPECT_EQ(MediaKindOf(c.path), c.kind) << c.path;
}

// Lowercasing inside ExtensionOf would break this, even though kinds ignore case.
TEST(MediaKind, ExtensionKeepsItsCase) {
  EXPECT_EQ(ExtensionOf("C:\\a.b\\Sea.JpG"), ".JpG");
  // The last dot belongs to the folder; cutting there would give ".b\Sea".
  EXPECT_EQ(ExtensionOf("C:\\a.b\\Sea"), "");
  // No backslash here, so the extension must be found without one.
  EXPECT_EQ(ExtensionOf("D:x.avi"), ".avi");
}

}  // namespace
}  // namespace gd
