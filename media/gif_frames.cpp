/*
 * Opens a GIF through WIC and turns it into a list of raw frames plus a screen size and a loop
 * flag. ReadGifFrames walks the frames in file order: DecodePixels fetches the pixels, ReadNumber
 * picks single values from the frame's metadata, and HasLoopExtension looks at the metadata of the
 * whole file. The two metadata helpers accept a null reader and answer nullopt or false, so a
 * failed query ends in a default instead of an error. Frames are not laid over one another here.
 */
#include "media/gif_frames.h"

#include <objbase.h>
#include <propidl.h>
#include <wincodec.h>

#include <cstring>

#include "media/picture_decoder.h"
#include "win/com.h"

namespace gd {

namespace {

using win::ComPtr;

// Owns a PROPVARIANT: strings and byte vectors that WIC allocates for it are freed on every return
// path. Copying is off because two owners would free the same memory.
struct Property {
  PROPVARIANT value;
  Property() { PropVariantInit(&value); }
  ~Property() { PropVariantClear(&value); }
  Property(const Property&) = delete;
  Property& operator=(const Property&) = delete;
};

// An unsigned number at `name`, or nullopt when it is missing.
std::optional<unsigned> ReadNumber(IWICMetadataQueryReader* reader, const wchar_t* name) {
  if (!reader) return std::nullopt;
  Property p;
  if (FAILED(reader->GetMetadataByName(name, &p.value))) return std::nullopt;
  // WIC returns a field in its own width, so bytes, 16-bit and 32-bit numbers and flags all widen
  // to unsigned; another type counts as missing.
  switch (p.value.vt) {
    case VT_UI1: return p.value.bVal;
    case VT_UI2: return p.value.uiVal;
    case VT_UI4: return p.value.ulVal;
    case VT_BOOL: return p.value.boolVal ? 1u : 0u;
    default: return std::nullopt;
  }
}

// The looping extension: application "NETSCAPE2.0" (or "ANIMEXTS1.0") with data.
bool HasLoopExtension(IWICMetadataQueryReader* reader) {
  if (!reader) return false;
  Property app;
  if (FAILED(reader->GetMetadataByName(L"/appext/Application", &app.value)) ||
      app.value.vt != (VT_UI1 | VT_VECTOR) || app.value.caub.cElems != 11)
    return false;
  // The name is 11 bytes with no terminating null, hence the exact length check before it and
  // memcmp.
  const char* name = reinterpret_cast<const char*>(app.value.caub.pElems);
  if (std::memcmp(name, "NETSCAPE2.0", 11) != 0 && std::memcmp(name, "ANIMEXTS1.0", 11) != 0) return false;
  Property data;
  return SUCCEEDED(reader->GetMetadataByName(L"/appext/Data", &data.value)) &&
         data.value.vt == (VT_UI1 | VT_VECTOR) && data.value.caub.cElems >= 4;
}

bool DecodePixels(IWICImagingFactory* factory, IWICBitmapFrameDecode* frame, Bitmap32& out) {
  UINT w = 0, h = 0;
  if (FAILED(frame->GetSize(&w, &h)) || w == 0 || h == 0 || w > 65535 || h > 65535) return false;
  return CopyBgraPixels(factory, frame, static_cast<int>(w), static_cast<int>(h), out);
}

}  // namespace

std::optional<DecodedGif> ReadGifFrames(const std::filesystem::path& path) {
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              reinterpret_cast<void**>(factory.Put()))))
    return std::nullopt;
  ComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnLoad,
                                                decoder.Put())))
    return std::nullopt;
  UINT count = 0;
  if (FAILED(decoder->GetFrameCount(&count)) || count == 0) return std::nullopt;

  DecodedGif gif;
  ComPtr<IWICMetadataQueryReader> global;
  decoder->GetMetadataQueryReader(global.Put());
  gif.loops = HasLoopExtension(global.Get());
  for (UINT i = 0; i < count; ++i) {
    ComPtr<IWICBitmapFrameDecode> frame;
    GifRawFrame raw;
    // A frame that fails ends the loop but keeps those before it: if frame 3 of 10 is broken,
    // frames 0 to 2 are still returned.
    if (FAILED(decoder->GetFrame(i, frame.Put())) || !DecodePixels(factory.Get(), frame.Get(), raw.pixels)) break;
    ComPtr<IWICMetadataQueryReader> meta;
    frame->GetMetadataQueryReader(meta.Put());
    raw.left = static_cast<int>(ReadNumber(meta.Get(), L"/imgdesc/Left").value_or(0));
    raw.top = static_cast<int>(ReadNumber(meta.Get(), L"/imgdesc/Top").value_or(0));
    // GIF counts delays in hundredths of a second, so a stored 5 becomes 50 ms.
    if (const auto delay = ReadNumber(meta.Get(), L"/grctlext/Delay")) raw.delayMs = static_cast<int>(*delay) * 10;
    const unsigned disposal = ReadNumber(meta.Get(), L"/grctlext/Disposal").value_or(0);
    raw.disposal = disposal == 2   ? GifDisposal::kRestoreBackground
                   : disposal == 3 ? GifDisposal::kRestorePrevious
                                   : GifDisposal::kKeep;
    raw.transparent = ReadNumber(meta.Get(), L"/grctlext/TransparencyFlag").value_or(0) != 0;
    gif.frames.push_back(std::move(raw));
  }
  if (gif.frames.empty()) return std::nullopt;
  // The logical screen, or frame 0's own size where the decoder does not say.
  const GifRawFrame& first = gif.frames.front();
  gif.width = static_cast<int>(ReadNumber(global.Get(), L"/logscrdesc/Width").value_or(0));
  gif.height = static_cast<int>(ReadNumber(global.Get(), L"/logscrdesc/Height").value_or(0));
  if (gif.width <= 0 || gif.height <= 0) {
    // The offset counts too, so that the frame fits: left 10 and width 100 give a screen 110 wide.
    gif.width = first.left + first.pixels.Width();
    gif.height = first.top + first.pixels.Height();
  }
  return gif;
}

}  // namespace gd
