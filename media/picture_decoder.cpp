/*
 * Decodes still pictures through WIC into 32-bit BGRA bitmaps, from memory or from a file.
 * PictureFile::Open reads only the size and orientation and keeps the frame; pixels are made
 * later, by Decode or DecodeStretched. Both take upright sizes and go through DecodeUpright, which
 * swaps the sides where needed, and DecodeAt, which scales. CopyBgraPixels is the last step of
 * each path, for the GIF reader too. COM must be initialised on the calling thread, or Factory
 * returns null and the calls fail.
 */
#include "media/picture_decoder.h"

#include <objbase.h>
#include <wincodec.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "draw/orientation.h"
#include "draw/photo_metadata.h"

namespace gd {

namespace {

using win::ComPtr;

ComPtr<IWICImagingFactory> Factory() {
  ComPtr<IWICImagingFactory> factory;
  CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                   reinterpret_cast<void**>(factory.Put()));
  return factory;
}

// How the photo is meant to stand, from the EXIF block near the file's start.
int OrientationOf(const std::wstring& path) {
  constexpr DWORD kHeadBytes = 128 * 1024;
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  std::vector<uint8_t> head(kHeadBytes);
  DWORD read = 0;
  const BOOL ok = ReadFile(file, head.data(), kHeadBytes, &read, nullptr);
  CloseHandle(file);
  // A file shorter than the block is fine: only the `read` bytes are examined. 1 means upright,
  // the answer for unreadable files too.
  return ok ? JpegOrientation(head.data(), read) : 1;
}

// A TIFF names its orientation in its first directory, which may stand at the
// file's end. Read by our own reader: the system's metadata reader is not safe
// on a damaged file everywhere (Wine's dereferences a null reader).
int TiffOrientationOf(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  // The reader asks for pieces by offset, so the handle must stay open until it returns. A piece
  // that comes up short counts as failed, so it never sees bytes that were not read.
  const int orientation = TiffOrientation([file](uint64_t offset, uint8_t* into, size_t length) {
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(offset);
    DWORD read = 0;
    return length <= MAXDWORD && SetFilePointerEx(file, at, nullptr, FILE_BEGIN) &&
           ReadFile(file, into, static_cast<DWORD>(length), &read, nullptr) && read == length;
  });
  CloseHandle(file);
  return orientation;
}

}  // namespace

// Decodes the first frame at full size, as stored: no orientation is applied here. `out` changes
// only on success.
bool DecodePictureBytes(const uint8_t* data, size_t size, Bitmap32& out) {
  const ComPtr<IWICImagingFactory> factory = Factory();
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  if (!factory || size == 0 || size > std::numeric_limits<DWORD>::max() || FAILED(factory->CreateStream(stream.Put())) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(data), static_cast<DWORD>(size))) ||
      FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.Put())) ||
      FAILED(decoder->GetFrame(0, frame.Put())))
    return false;
  UINT w = 0, h = 0;
  if (FAILED(frame->GetSize(&w, &h)) || w == 0 || h == 0 || w > 65535 || h > 65535) return false;
  return CopyBgraPixels(factory.Get(), frame.Get(), static_cast<int>(w), static_cast<int>(h), out);
}

// Lists the extensions of the installed decoders in lower case, dot included. Two decoders that
// name the same one give it twice, and a codec that cannot be queried is skipped.
std::vector<std::string> DecodedExtensions() {
  std::vector<std::string> extensions;
  const ComPtr<IWICImagingFactory> factory = Factory();
  ComPtr<IEnumUnknown> decoders;
  if (!factory || FAILED(factory->CreateComponentEnumerator(WICDecoder, WICComponentEnumerateDefault, decoders.Put())))
    return extensions;
  ComPtr<IUnknown> component;
  ULONG fetched = 0;
  while (decoders->Next(1, component.Put(), &fetched) == S_OK && fetched == 1) {
    ComPtr<IWICBitmapCodecInfo> info;
    UINT length = 0;
    // The first call only asks for the length, terminating null included; the second fills the
    // string.
    if (FAILED(component->QueryInterface(IID_IWICBitmapCodecInfo, reinterpret_cast<void**>(info.Put()))) ||
        FAILED(info->GetFileExtensions(0, nullptr, &length)) || length == 0)
      continue;
    std::wstring list(length, L'\0');
    if (FAILED(info->GetFileExtensions(length, list.data(), &length))) continue;
    // ".jpg,.jpeg" or ".jpg;.jpeg", ended by a null character.
    std::string extension;
    // Each separator ends an extension, so ".JPG,.JPEG" gives ".jpg" and ".jpeg". Characters
    // outside ASCII are dropped.
    for (const wchar_t c : list) {
      if (c == L',' || c == L';' || c == L'\0') {
        if (!extension.empty()) extensions.push_back(extension);
        extension.clear();
        if (c == L'\0') break;
      } else if (c < 128) {
        extension += static_cast<char>(c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c);
      }
    }
    if (!extension.empty()) extensions.push_back(extension);
  }
  return extensions;
}

// Finds the size to decode at so that the picture still covers cw by ch in its own proportions,
// without enlarging it. A picture of 4000 by 3000 covering 1000 by 500 has the factors 0.25 and
// 0.167; the larger gives 1000 by 750. A cover side of 0 or less asks for the full size.
SIZE CoveringDecodeSize(int w, int h, int cw, int ch) {
  if (w <= 0 || h <= 0 || cw <= 0 || ch <= 0 || (w <= cw && h <= ch)) return SIZE{w, h};
  // The smaller factor that keeps both sides at or above the cover size.
  const double scale = std::max(static_cast<double>(cw) / w, static_cast<double>(ch) / h);
  if (scale >= 1.0) return SIZE{w, h};
  // Rounded up so that neither side falls below the cover size, then capped at the original, which
  // rounding could otherwise pass.
  const int sw = std::min(w, static_cast<int>(std::ceil(w * scale)));
  const int sh = std::min(h, static_cast<int>(std::ceil(h * scale)));
  return SIZE{std::max(sw, 1), std::max(sh, 1)};
}

std::optional<PictureFile> PictureFile::Open(const std::filesystem::path& path, PictureOpenFailure* failure) {
  PictureOpenFailure ignored;
  PictureOpenFailure& why = failure ? *failure : ignored;
  // Set in advance, so the early returns below report it without further code; only a missing
  // codec and success replace it.
  why = PictureOpenFailure::kUnreadable;
  const ComPtr<IWICImagingFactory> factory = Factory();
  if (!factory) return std::nullopt;
  ComPtr<IWICBitmapDecoder> decoder;
  const HRESULT opened = factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                            WICDecodeMetadataCacheOnDemand, decoder.Put());
  if (FAILED(opened)) {
    if (opened == WINCODEC_ERR_COMPONENTNOTFOUND) why = PictureOpenFailure::kNoDecoder;
    return std::nullopt;
  }
  PictureFile picture;
  if (FAILED(decoder->GetFrame(0, picture.frame_.Put())) || !picture.frame_) return std::nullopt;
  UINT w = 0, h = 0;
  if (FAILED(picture.frame_->GetSize(&w, &h)) || w == 0 || h == 0 || w > 65535 || h > 65535) return std::nullopt;
  GUID container{};
  decoder->GetContainerFormat(&container);
  if (container == GUID_ContainerFormatJpeg)
    picture.orientation_ = OrientationOf(path);
  else if (container == GUID_ContainerFormatTiff)
    picture.orientation_ = TiffOrientationOf(path);
  why = PictureOpenFailure::kNone;
  picture.storedWidth_ = static_cast<int>(w);
  picture.storedHeight_ = static_cast<int>(h);
  // width_ and height_ are the upright sides: a photo stored as 4000 by 3000 that stands on its
  // side reports 3000 by 4000.
  const bool swap = OrientationSwapsSides(picture.orientation_);
  picture.width_ = swap ? picture.storedHeight_ : picture.storedWidth_;
  picture.height_ = swap ? picture.storedWidth_ : picture.storedHeight_;
  return picture;
}

PictureFile::PictureFile() = default;
PictureFile::PictureFile(PictureFile&&) noexcept = default;
PictureFile& PictureFile::operator=(PictureFile&&) noexcept = default;
PictureFile::~PictureFile() = default;

bool PictureFile::Decode(Bitmap32& out, int coverWidth, int coverHeight) const {
  // Sizes are upright; the decoder works on the stored pixels.
  const SIZE upright = CoveringDecodeSize(width_, height_, coverWidth, coverHeight);
  return DecodeUpright(upright, out);
}

bool PictureFile::DecodeStretched(Bitmap32& out, int width, int height) const {
  // Proportions are not kept, and unlike in Decode a size of 0 is refused instead of meaning full
  // size.
  if (width <= 0 || height <= 0) return false;
  return DecodeUpright(SIZE{width, height}, out);
}

bool PictureFile::DecodeUpright(SIZE upright, Bitmap32& out) const {
  if (orientation_ == 1) return DecodeAt(upright, out);
  const bool swap = OrientationSwapsSides(orientation_);
  Bitmap32 stored;
  // Scaled first and turned afterwards, so fewer pixels have to move when shrinking. For an
  // upright 750 by 1000 of a photo on its side, the decoder is asked for 1000 by 750.
  if (!DecodeAt(swap ? SIZE{upright.cy, upright.cx} : upright, stored)) return false;
  out = Upright(stored, orientation_);
  return true;
}

bool PictureFile::DecodeAt(SIZE size, Bitmap32& out) const {
  if (!frame_) return false;
  const ComPtr<IWICImagingFactory> factory = Factory();
  if (!factory) return false;

  IWICBitmapSource* source = frame_.Get();
  // Declared outside the block because `source` may point to it until the copy is done.
  ComPtr<IWICBitmapScaler> scaler;
  // The scaler is skipped at the stored size, where it would only cost time.
  if (size.cx != storedWidth_ || size.cy != storedHeight_) {
    if (FAILED(factory->CreateBitmapScaler(scaler.Put())) ||
        FAILED(scaler->Initialize(frame_.Get(), static_cast<UINT>(size.cx), static_cast<UINT>(size.cy),
                                  WICBitmapInterpolationModeFant)))
      return false;
    source = scaler.Get();
  }
  return CopyBgraPixels(factory.Get(), source, size.cx, size.cy, out);
}

// Converts `source` to BGRA and copies all of it. `width` and `height` must be the source's own
// size, as they set the row length and the buffer size.
bool CopyBgraPixels(IWICImagingFactory* factory, IWICBitmapSource* source, int width, int height, Bitmap32& out) {
  if (width <= 0 || height <= 0) return false;
  ComPtr<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(converter.Put())) ||
      FAILED(converter->Initialize(source, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom)))
    return false;
  // The copy takes its buffer size as 32 bits: a picture whose pixels need more
  // cannot be decoded whole, and its size must not wrap around into a small one.
  const uint64_t stride = static_cast<uint64_t>(width) * 4;
  // For instance, 32768 by 32768 pixels take 4,294,967,296 bytes, which would be 0 in 32 bits.
  const uint64_t bufferSize = stride * static_cast<uint64_t>(height);
  if (bufferSize > std::numeric_limits<UINT>::max()) return false;
  // Filled apart and moved into `out` only at the end, so a failed copy leaves the caller's bitmap
  // as it was.
  Bitmap32 pixels(width, height);
  if (FAILED(converter->CopyPixels(nullptr, static_cast<UINT>(stride), static_cast<UINT>(bufferSize),
                                   reinterpret_cast<BYTE*>(pixels.Pixels().data()))))
    return false;
  out = std::move(pixels);
  return true;
}

}  // namespace gd
