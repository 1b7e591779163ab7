/*
 * Turns a picture into the bytes of a JPEG or PNG file, wholly in memory. Both public functions
 * take the same path: RowsFit checks the size and works out the stride, the pixels are repacked
 * into one byte buffer, and Encode passes that buffer through WIC and reads the finished file back
 * from its stream. A failed step gives nullopt, so a caller never gets part of a file.
 */
#include "media/picture_encoder.h"

#include <objbase.h>
#include <oleauto.h>
#include <wincodec.h>

#include <limits>

#include "win/com.h"

namespace gd {
namespace {

using win::ComPtr;

// One encoder over a memory stream, one frame.
std::optional<std::vector<uint8_t>> Encode(const GUID& container, const Bitmap32& picture, WICPixelFormatGUID format,
                                           const std::vector<uint8_t>& pixels, UINT stride, float quality) {
  const int w = picture.Width();
  const int h = picture.Height();
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IStream> stream;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  ComPtr<IPropertyBag2> options;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              reinterpret_cast<void**>(factory.Put()))) ||
      FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())) ||
      FAILED(factory->CreateEncoder(container, nullptr, encoder.Put())) ||
      FAILED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) ||
      FAILED(encoder->CreateNewFrame(frame.Put(), options.Put())))
    return std::nullopt;
  // EncodePng passes 0 and so sets no option. The quality must be in the bag before the frame's
  // Initialize below, which takes its settings from there.
  if (quality > 0 && options) {
    PROPBAG2 option{};
    option.pstrName = const_cast<LPOLESTR>(L"ImageQuality");
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_R4;
    value.fltVal = quality;
    if (FAILED(options->Write(1, &option, &value))) return std::nullopt;
  }
  // SetPixelFormat writes back the format the encoder will really take. If that differs, the
  // packed pixels would be misread, so it counts as failure.
  WICPixelFormatGUID accepted = format;
  if (FAILED(frame->Initialize(options.Get())) || FAILED(frame->SetSize(static_cast<UINT>(w), static_cast<UINT>(h))) ||
      FAILED(frame->SetPixelFormat(&accepted)) || accepted != format)
    return std::nullopt;
  // The frame has to be committed before the encoder, whose own Commit completes the file.
  if (FAILED(frame->WritePixels(static_cast<UINT>(h), stride, static_cast<UINT>(pixels.size()),
                                const_cast<BYTE*>(pixels.data()))) ||
      FAILED(frame->Commit()) || FAILED(encoder->Commit()))
    return std::nullopt;

  ULARGE_INTEGER end{};
  if (FAILED(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_CUR, &end)) || end.QuadPart > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(end.QuadPart));
  ULONG read = 0;
  // Writing moved the stream's pointer, so it returns to the start before the read.
  if (FAILED(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr)) ||
      FAILED(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read)) || read != bytes.size())
    return std::nullopt;
  return bytes;
}

// Rows of width x 3 or 4 bytes; false when one buffer cannot take them (WIC
// counts its buffers in 32 bits).
bool RowsFit(const Bitmap32& picture, uint64_t bytesPerPixel, UINT& stride) {
  if (picture.Width() <= 0 || picture.Height() <= 0) return false;
  // Rounds a row up to a multiple of 4 bytes: 5 pixels of 3 bytes make 15, and (15 + 3) / 4 * 4 =
  // 16. In 64 bits the product below cannot wrap before it is compared.
  const uint64_t rowBytes = (static_cast<uint64_t>(picture.Width()) * bytesPerPixel + 3) / 4 * 4;
  if (rowBytes * static_cast<uint64_t>(picture.Height()) > std::numeric_limits<UINT>::max()) return false;
  stride = static_cast<UINT>(rowBytes);
  return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> EncodeJpeg(const Bitmap32& picture, float quality) {
  UINT stride = 0;
  if (!RowsFit(picture, 3, stride)) return std::nullopt;
  std::vector<uint8_t> bgr(static_cast<size_t>(stride) * static_cast<size_t>(picture.Height()));
  for (int y = 0; y < picture.Height(); ++y) {
    const Pixel32* row = picture.Row(y);
    // Placed by the stride, not where the last row ended, so padding bytes are skipped and stay
    // zero.
    uint8_t* out = bgr.data() + static_cast<size_t>(y) * stride;
    for (int x = 0; x < picture.Width(); ++x) {
      *out++ = PixelBlue(row[x]);
      *out++ = PixelGreen(row[x]);
      *out++ = PixelRed(row[x]);
    }
  }
  return Encode(GUID_ContainerFormatJpeg, picture, GUID_WICPixelFormat24bppBGR, bgr, stride, quality);
}

std::optional<std::vector<uint8_t>> EncodePng(const Bitmap32& picture) {
  UINT stride = 0;
  // Four bytes a pixel already fill whole units of 4, so these rows have no padding.
  if (!RowsFit(picture, 4, stride)) return std::nullopt;
  std::vector<uint8_t> bgra(static_cast<size_t>(stride) * static_cast<size_t>(picture.Height()));
  for (int y = 0; y < picture.Height(); ++y) {
    const Pixel32* row = picture.Row(y);
    uint8_t* out = bgra.data() + static_cast<size_t>(y) * stride;
    for (int x = 0; x < picture.Width(); ++x) {
      *out++ = PixelBlue(row[x]);
      *out++ = PixelGreen(row[x]);
      *out++ = PixelRed(row[x]);
      *out++ = PixelAlpha(row[x]);
    }
  }
  return Encode(GUID_ContainerFormatPng, picture, GUID_WICPixelFormat32bppBGRA, bgra, stride, 0);
}

}  // namespace gd
