/*
 * Holds the file dialogs' filters against the media kind table. Both sides are turned into sets of
 * upper-case extensions and compared for equality, so a missing extension fails as well as an
 * extra one, while order and repeats do not matter.
 */
#include "builder/ui/session/file_filters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "package/ascii_case.h"
#include "package/media_kind.h"

namespace gd {
namespace {

// The extensions of a filter's patterns ("*.jpg;*.png" gives .JPG and .PNG).
std::set<std::string> Extensions(const std::string& patterns) {
  std::set<std::string> out;
  size_t at = 0;
  while (at <= patterns.size()) {
    // The last pattern has no semicolon after it: find gives npos, and min turns that into the
    // length. For "*.jpg;*.png" the ends are 5 and 11, and `at` goes 0, 6, 12, which is past the
    // length of 11 and ends the loop.
    const size_t end = std::min(patterns.find(';', at), patterns.size());
    const std::string pattern = patterns.substr(at, end - at);
    // Dropping only the star keeps the dot, the form the expected lists below use. A pattern that
    // does not begin with "*." is passed over.
    if (pattern.rfind("*.", 0) == 0) out.insert(UpperAscii(pattern.substr(1)));
    at = end + 1;
  }
  return out;
}

std::set<std::string> KindExtensions(MediaKind kind) {
  std::set<std::string> out;
  for (std::string_view e : ExtensionsOfKind(kind)) out.insert(std::string(e));
  return out;
}

// Finds a filter by the start of its name, since the rest of the name repeats the patterns. The
// result refers into `filters`. When none fits, the test is marked failed and an empty static
// filter is returned, so the caller still has a valid reference.
const win::FileFilter& Named(const std::vector<win::FileFilter>& filters, std::string_view start) {
  for (const auto& f : filters)
    if (f.name.rfind(start, 0) == 0) return f;
  ADD_FAILURE() << "no filter " << start;
  static const win::FileFilter kNone;
  return kNone;
}

// What the Add dialog offers and what a folder or a drop takes come from one
// kind table: a kind missing from one of them would be offered but ignored, or
// taken but never offered.
TEST(FileFilters, TheMediaDialogOffersEveryPictureKindOfTheTable) {
  const auto& filters = MediaFileFilters();
  const win::FileFilter& images = Named(filters, "Images (");
  EXPECT_EQ(Extensions(images.patterns), KindExtensions(MediaKind::kImage));
  EXPECT_EQ(images.name, "Images (" + images.patterns + ")");
  std::set<std::string> all = KindExtensions(MediaKind::kImage);
  all.merge(KindExtensions(MediaKind::kVideo));
  EXPECT_EQ(filters.back().name, "All Supported Files");
  EXPECT_EQ(Extensions(filters.back().patterns), all);
  // The comparisons above would still hold if a kind vanished from the table and the filter
  // together, so some extensions are also named outright.
  for (const char* today : {".HEIC", ".WEBP", ".TIF", ".TIFF", ".AVIF", ".JXR"})
    EXPECT_TRUE(Extensions(images.patterns).count(today)) << today;
}

TEST(FileFilters, TheVideoAndSoundDialogsOfferEveryKindOfTheTable) {
  const win::FileFilter& videos = Named(MediaFileFilters(), "Video Files (");
  EXPECT_EQ(Extensions(videos.patterns), KindExtensions(MediaKind::kVideo));
  EXPECT_EQ(videos.name, "Video Files (" + videos.patterns + ")");
  EXPECT_EQ(VideoFileFilters().front().patterns, videos.patterns);  // the wizard's video Browse
  for (const char* today : {".MP4", ".MOV", ".M4V", ".3GP", ".MKV"})
    EXPECT_TRUE(Extensions(videos.patterns).count(today)) << today;
  const win::FileFilter& sounds = Named(win::MusicFileFilters(), "Audio Files (");
  EXPECT_EQ(Extensions(sounds.patterns), KindExtensions(MediaKind::kAudio));
  for (const char* today : {".M4A", ".AAC", ".FLAC"}) EXPECT_TRUE(Extensions(sounds.patterns).count(today)) << today;
}

TEST(FileFilters, TheWizardsPicturesAddFlashMoviesToTheMediaKinds) {
  const auto& filters = WizardPictureFileFilters();
  std::set<std::string> all = Extensions(MediaFileFilters().back().patterns);
  // The wizard's full list must be the media dialog's full list plus this one extension, and
  // nothing else.
  all.insert(".SWF");
  EXPECT_EQ(filters.back().name, "All Supported Files");
  EXPECT_EQ(Extensions(filters.back().patterns), all);
}

}  // namespace
}  // namespace gd
