// Decodes picture files (JPEG, PNG, BMP, GIF, TIFF, ...) with the Windows Imaging
// Component into 32-bit pictures. COM must be initialised on the calling thread.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "draw/bitmap32.h"

struct IWICBitmapFrameDecode;

namespace gd {

class PictureFile {
 public:
  // nullopt when the file cannot be opened or is no picture the system decodes.
  static std::optional<PictureFile> Open(const std::wstring& path);
  PictureFile(PictureFile&&) noexcept;
  PictureFile& operator=(PictureFile&&) noexcept;
  ~PictureFile();

  // Frame 0's size, known before any pixel is decoded.
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Decodes frame 0 into `out` as premultiplied-free BGRA. With a cover size,
  // a large picture is decoded at a reduced size that still covers
  // cover-width x cover-height (never below it, never above the picture's own
  // size), so a 24-megapixel photo is not decoded whole for a small screen.
  bool Decode(Bitmap32& out, int coverWidth = 0, int coverHeight = 0) const;

 private:
  PictureFile() = default;
  IWICBitmapFrameDecode* frame_ = nullptr;  // owned reference
  int width_ = 0;
  int height_ = 0;
};

// The size to decode a w x h picture at so it still covers cw x ch, keeping its
// aspect ratio: the picture's own size when it is not larger.
SIZE CoveringDecodeSize(int w, int h, int cw, int ch);

// Initialises COM for the calling thread for as long as it lives.
class ComScope {
 public:
  ComScope();
  ~ComScope();
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  bool initialised_ = false;
};

}  // namespace gd
