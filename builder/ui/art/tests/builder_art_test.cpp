// The builder window's icons, read back from the resources of a program that
// includes art.rc: every icon holds a picture drawn for each size the window asks
// for at 96, 144 and 192 DPI, the pictures are real (not empty), and no two icons
// show the same picture.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "builder/ui/art/art_ids.h"
#include "winui/bitmap_paint.h"
#include "winui/window.h"

namespace {

struct ArtIcon {
  int id;
  const char* name;
};

constexpr ArtIcon kIcons[] = {
    {IDI_GLIMDECK, "program"},
    {IDI_STEP_MEDIA, "step media"},
    {IDI_STEP_MUSIC, "step music"},
    {IDI_STEP_BACKGROUND, "step background"},
    {IDI_STEP_INFORMATION, "step information"},
    {IDI_STEP_OPTIONS, "step options"},
    {IDI_STEP_SPECIAL, "step special"},
    {IDI_STEP_CREATE, "step create"},
    {IDI_TOOL_NEW, "toolbar new"},
    {IDI_TOOL_OPEN, "toolbar open"},
    {IDI_TOOL_SAVE, "toolbar save"},
    {IDI_TOOL_WIZARD, "toolbar wizard"},
    {IDI_TOOL_PREVIEW, "toolbar preview"},
    {IDI_TOOL_CREATE_SCR, "toolbar create screensaver"},
    {IDI_TOOL_CREATE_SETUP, "toolbar create setup"},
    {IDI_THUMB_VIDEO, "thumbnail video"},
    {IDI_THUMB_FLASH, "thumbnail flash"},
    {IDI_THUMB_WAITING, "thumbnail waiting"},
    {IDI_THUMB_UNREADABLE, "thumbnail unreadable"},
};

const std::set<int> kWindowSizes = {16, 20, 24, 32, 36, 40, 48, 54, 64, 72};
const std::set<int> kProgramExtraSizes = {96, 128, 256};

std::set<int> ExpectedSizes(int id) {
  std::set<int> sizes = kWindowSizes;
  if (id == IDI_GLIMDECK) sizes.insert(kProgramExtraSizes.begin(), kProgramExtraSizes.end());
  return sizes;
}

// The icon group resource: a header of three WORDs, then 14-byte entries.
struct IconGroup {
  const BYTE* bytes = nullptr;
  DWORD size = 0;
};

IconGroup FindGroup(int id) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  if (!found) return {};
  HGLOBAL loaded = LoadResource(nullptr, found);
  return {static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(nullptr, found)};
}

std::set<int> GroupSizes(const IconGroup& group) {
  std::set<int> sizes;
  if (group.size < 6) return sizes;
  const WORD count = *reinterpret_cast<const WORD*>(group.bytes + 4);
  for (WORD i = 0; i < count && 6u + 14u * (i + 1u) <= group.size; ++i) {
    const BYTE width = group.bytes[6 + 14 * i];
    sizes.insert(width == 0 ? 256 : width);
  }
  return sizes;
}

// The width of the picture Windows would take for a size x size place.
int PickedWidth(const IconGroup& group, int size) {
  const int iconId = LookupIconIdFromDirectoryEx(const_cast<BYTE*>(group.bytes), TRUE, size, size,
                                                 LR_DEFAULTCOLOR);
  if (iconId == 0) return 0;
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(iconId), MAKEINTRESOURCEW(3));  // RT_ICON
  if (!found) return 0;
  const BYTE* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
  const DWORD length = SizeofResource(nullptr, found);
  if (length >= 24 && bytes[0] == 0x89 && bytes[1] == 'P') {  // a PNG picture: width in its IHDR
    return (bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19];
  }
  if (length < sizeof(BITMAPINFOHEADER)) return 0;
  BITMAPINFOHEADER header;
  std::copy_n(bytes, sizeof header, reinterpret_cast<BYTE*>(&header));
  return header.biBitCount == 32 ? header.biWidth : -header.biBitCount;
}

class OwnedIcon {
 public:
  explicit OwnedIcon(HICON icon) : icon_(icon) {}
  ~OwnedIcon() {
    if (icon_) DestroyIcon(icon_);
  }
  OwnedIcon(const OwnedIcon&) = delete;
  OwnedIcon& operator=(const OwnedIcon&) = delete;
  HICON Get() const { return icon_; }

 private:
  HICON icon_;
};

class MemoryDc {
 public:
  MemoryDc() : dc_(CreateCompatibleDC(nullptr)) {}
  ~MemoryDc() { DeleteDC(dc_); }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

constexpr uint32_t kBackdrop = 0x00FF00FF;  // magenta: no icon of ours uses it

// The icon drawn at size x size over a magenta backdrop, as the window would draw it.
std::vector<uint32_t> Draw(int id, int size) {
  OwnedIcon icon(static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
  if (!icon.Get()) return {};
  BITMAPINFO info = gd::win::TopDownBitmapInfo(size, size);
  void* bits = nullptr;
  MemoryDc dc;
  gd::win::GdiObject<HBITMAP> dib(CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dib || !bits) return {};
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, kBackdrop);
  std::copy(pixels.begin(), pixels.end(), static_cast<uint32_t*>(bits));
  {
    gd::win::SelectObjectScope selected(dc.Get(), dib.Get());
    DrawIconEx(dc.Get(), 0, 0, icon.Get(), size, size, 0, nullptr, DI_NORMAL);
    GdiFlush();
  }
  const uint32_t* drawn = static_cast<const uint32_t*>(bits);
  std::transform(drawn, drawn + pixels.size(), pixels.begin(), [](uint32_t p) { return p & 0x00FFFFFF; });
  return pixels;
}

TEST(BuilderArt, EveryIconHoldsAPictureForEachSizeTheWindowUses) {
  for (const ArtIcon& icon : kIcons) {
    SCOPED_TRACE(icon.name);
    const IconGroup group = FindGroup(icon.id);
    ASSERT_NE(group.bytes, nullptr) << "no icon resource " << icon.id;
    EXPECT_EQ(GroupSizes(group), ExpectedSizes(icon.id));
    // 1x, 1.5x and 2x of the window's 16, 24 and 36 pixel places, and the 54-pixel-high thumbnails.
    for (int size : {16, 24, 32, 36, 48, 54, 72}) {
      EXPECT_EQ(PickedWidth(group, size), size) << "at " << size << " pixels Windows would scale another picture";
    }
  }
  EXPECT_EQ(PickedWidth(FindGroup(IDI_GLIMDECK), 256), 256);
}

TEST(BuilderArt, StepAndThumbnailIdsFollowTheirOrder) {
  // The window finds a step's icon as IDI_STEP_FIRST + step and a stock thumbnail as
  // IDI_THUMB_FIRST + index; a gap or a reordering would show the wrong picture.
  const int steps[] = {IDI_STEP_MEDIA, IDI_STEP_MUSIC, IDI_STEP_BACKGROUND, IDI_STEP_INFORMATION,
                       IDI_STEP_OPTIONS, IDI_STEP_SPECIAL, IDI_STEP_CREATE};
  ASSERT_EQ(std::size(steps), static_cast<size_t>(IDI_STEP_COUNT));
  for (int step = 0; step < IDI_STEP_COUNT; ++step) EXPECT_EQ(steps[step], IDI_STEP_FIRST + step);
  const int thumbs[] = {IDI_THUMB_VIDEO, IDI_THUMB_FLASH, IDI_THUMB_WAITING, IDI_THUMB_UNREADABLE};
  ASSERT_EQ(std::size(thumbs), static_cast<size_t>(IDI_THUMB_COUNT));
  for (int index = 0; index < IDI_THUMB_COUNT; ++index) EXPECT_EQ(thumbs[index], IDI_THUMB_FIRST + index);
}

TEST(BuilderArt, IconsDrawARealPictureWithATransparentSurround) {
  for (const ArtIcon& icon : kIcons) {
    for (int size : {16, 36, 72}) {
      SCOPED_TRACE(std::string(icon.name) + " at " + std::to_string(size));
      const std::vector<uint32_t> pixels = Draw(icon.id, size);
      ASSERT_EQ(pixels.size(), static_cast<size_t>(size) * size);
      const auto covered = std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return p != kBackdrop; });
      const auto colours = std::set<uint32_t>(pixels.begin(), pixels.end()).size();
      // A picture covers a good part of its square and has shading rather than one
      // flat colour. From 36 pixels on, the pictures are drawn with a margin that must
      // stay transparent (some hand-drawn 16-pixel ones fill their square).
      EXPECT_GT(covered, static_cast<long long>(pixels.size()) / 5);
      if (size >= 36) {
        EXPECT_LT(covered, static_cast<long long>(pixels.size()));
      }
      EXPECT_GT(colours, 8u);
    }
  }
}

TEST(BuilderArt, NoTwoIconsShowTheSamePicture) {
  std::vector<std::vector<uint32_t>> seen;
  for (const ArtIcon& icon : kIcons) {
    std::vector<uint32_t> pixels = Draw(icon.id, 32);
    ASSERT_FALSE(pixels.empty()) << icon.name;
    for (size_t other = 0; other < seen.size(); ++other) {
      EXPECT_NE(pixels, seen[other]) << icon.name << " shows the same picture as " << kIcons[other].name;
    }
    seen.push_back(std::move(pixels));
  }
}

}  // namespace
