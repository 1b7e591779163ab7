/*
 * Loads a picture through a chain of Windows Imaging Component objects, in which the frame feeds
 * the scaler and the scaler feeds the format converter, so they must be set up in that order. The
 * pixels are pulled through the chain by CopyPixels and then flattened over black. COM must
 * already be initialised on the calling thread, and any failing step gives an empty result.
 */
#include "builder/build/wic_picture_loader.h"

#include <wincodec.h>
#include <windows.h>
#include <wrl/client.h>

namespace gd {

using Microsoft::WRL::ComPtr;

// Width and height are applied independently, so the proportions are not kept: 400x100 asked for
// as 100x100 is squeezed sideways. Only the first frame is used.
std::optional<Bitmap32> WicPictureLoader::LoadStretched(const std::filesystem::path& file, int width,
                                                        int height) const {
  // Checked before the casts to UINT, which would turn a negative size into a huge one.
  if (width <= 0 || height <= 0) return std::nullopt;
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&factory))))
    return std::nullopt;
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICBitmapScaler> scaler;
  ComPtr<IWICFormatConverter> converter;
  // The scaler works from the decoder's own reduced sizes, so a large photo is
  // not decoded at full size for a small picture.
  if (FAILED(factory->CreateDecoderFromFilename(file.c_str(), nullptr, GENERIC_READ,
                                                WICDecodeMetadataCacheOnDemand, &decoder)) ||
      FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateBitmapScaler(&scaler)) ||
      FAILED(scaler->Initialize(frame.Get(), static_cast<UINT>(width), static_cast<UINT>(height),
                                WICBitmapInterpolationModeFant)) ||
      FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(scaler.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom)))
    return std::nullopt;

  Bitmap32 picture(width, height);
  const UINT stride = static_cast<UINT>(width) * 4;
  const auto pixels = picture.Pixels();
  if (FAILED(converter->CopyPixels(nullptr, stride, static_cast<UINT>(pixels.size_bytes()),
                                   reinterpret_cast<BYTE*>(pixels.data()))))
    return std::nullopt;
  // The preview is opaque: transparent parts are drawn over black.
  for (auto& p : pixels) {
    const uint32_t a = PixelAlpha(p);
    // Adding 127 rounds to the nearest value: c = 3 with a = 128 gives 511 / 255 = 2, where plain
    // division would give 1. Alpha 255 leaves the channel unchanged and alpha 0 gives black.
    const auto over = [a](uint8_t c) { return static_cast<uint8_t>((c * a + 127) / 255); };
    p = MakePixel(over(PixelRed(p)), over(PixelGreen(p)), over(PixelBlue(p)));
  }
  return picture;
}

}  // namespace gd
