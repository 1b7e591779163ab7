// Decodes picture files (JPEG, PNG, BMP, GIF, TIFF, ...) with the Windows Imaging
// Component into 32-bit pictures. COM must be initialised on the calling thread.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "draw/bitmap32.h"
#include "win/com.h"

struct IWICBitmapFrameDecode;
struct IWICBitmapSource;
struct IWICImagingFactory;

namespace gd {

// Why a picture file did not open.
enum class PictureOpenFailure {
  kNone,
  kNoDecoder,   // no decoder of this system takes the file (a HEIC without Microsoft's extension)
  kUnreadable,  // missing, damaged, or no picture
};

class PictureFile {
 public:
  // nullopt when the file cannot be opened or is no picture the system decodes;
  // `failure`, when given, says which.
  static std::optional<PictureFile> Open(const std::filesystem::path& path, PictureOpenFailure* failure = nullptr);
  PictureFile(PictureFile&&) noexcept;
  PictureFile& operator=(PictureFile&&) noexcept;
  ~PictureFile();

  // Frame 0's size as the picture stands, known before any pixel is decoded:
  // a photo (JPEG or TIFF) whose EXIF data says it was taken turned is turned
  // upright, with width and height swapped where that turns it by 90 degrees.
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Decodes frame 0 into `out` as premultiplied-free BGRA. With a cover size,
  // a large picture is decoded at a reduced size that still covers
  // cover-width x cover-height (never below it, never above the picture's own
  // size), so a 24-megapixel photo is not decoded whole for a small screen.
  bool Decode(Bitmap32& out, int coverWidth = 0, int coverHeight = 0) const;

  // Decodes frame 0 stretched (or squeezed) by the system's scaler to exactly
  // width x height, aspect ratio not kept. The scaler works from the decoder's
  // own reduced sizes, so a large photo is not decoded at full size for a small
  // picture.
  bool DecodeStretched(Bitmap32& out, int width, int height) const;

 private:
  PictureFile();
  // Frame 0 at `size` (stored, not turned), through the system's scaler when
  // that differs from its own.
  bool DecodeAt(SIZE size, Bitmap32& out) const;
  // Frame 0 upright at `upright` size.
  bool DecodeUpright(SIZE upright, Bitmap32& out) const;

  win::ComPtr<IWICBitmapFrameDecode> frame_;
  int width_ = 0;  // upright
  int height_ = 0;
  int storedWidth_ = 0;
  int storedHeight_ = 0;
  int orientation_ = 1;
};

// Decodes frame 0 of a picture held in memory (a photo's EXIF preview) at its
// own size, as stored; false when the system cannot.
bool DecodePictureBytes(const uint8_t* data, size_t size, Bitmap32& out);

// The file extensions this system's decoders take, lower case with their dot
// (".jpg", ".heic" where Microsoft's HEIF extension is installed).
std::vector<std::string> DecodedExtensions();

// Converts `source`, width x height, to BGRA pixels in `out` (unchanged on
// failure); false when the system cannot, or the pixels need more than one copy
// can take.
bool CopyBgraPixels(IWICImagingFactory* factory, IWICBitmapSource* source, int width, int height, Bitmap32& out);

// The size to decode a w x h picture at so it still covers cw x ch, keeping its
// aspect ratio: the picture's own size when it is not larger.
SIZE CoveringDecodeSize(int w, int h, int cw, int ch);

}  // namespace gd
