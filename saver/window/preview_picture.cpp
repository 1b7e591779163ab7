/*
 * Extracts a bitmap from a program's package through a temporary file and stretches it over a
 * client area. Paint draws whatever Load left behind, so a missing package or a failed load gives
 * plain black.
 */
#include "saver/window/preview_picture.h"

#include "package/package_reader.h"
#include "package/utf8_text.h"
#include "saver/window/temp_folder.h"

namespace gd {

void PreviewPicture::Load(const std::filesystem::path& programPath) {
  const auto package = PackageReader::Open(programPath);
  if (!package || package->Info().previewSize <= 0) return;  // the window stays black
  const std::filesystem::path file = TempFolder() / "SSIMG.BMP";
  ExtractBlock(programPath, file, false, package->Info().previewSize, 0,
               package->BlockStart(PackageBlock::kPreview));
  // The loaded bitmap is held in memory and no longer needs the file, which can therefore be
  // deleted straight away.
  bitmap_.Reset(static_cast<HBITMAP>(
      ::LoadImageW(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
  DeleteFileW(file.c_str());
}

void PreviewPicture::Paint(HDC dc, const RECT& client) const {
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (!bitmap_) return;
  BITMAP info{};
  GetObject(bitmap_.Get(), sizeof info, &info);
  HDC source = CreateCompatibleDC(dc);
  {
    // The braces end the selection object while `source` still exists; DeleteDC must come after
    // it.
    win::SelectObjectScope select(source, bitmap_.Get());
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
  }
  DeleteDC(source);
}

}  // namespace gd
