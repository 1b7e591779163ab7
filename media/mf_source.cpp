/*
 * Decodes a media file with a Media Foundation source reader into pictures of a requested size and
 * 16-bit PCM. OpenMediaFoundationSource builds an MfSource, whose Open creates the reader and
 * whose Prepare selects the streams and fills info_. After that ReadVideo and ReadAudio each pull
 * the next sample of their stream; Convert turns a video sample into a bitmap, using the layout
 * that ReadVideoType stored. A MediaFoundationScope has to exist on the thread first and outlive
 * the sources, as it shuts Media Foundation down when it goes.
 */
#include "media/mf_source.h"

#include <windows.h>
#include <mfapi.h>
#include <mferror.h>
#include <mfidl.h>
#include <mfreadwrite.h>

#include <algorithm>

#include "media/yuv_to_bgra.h"
#include "win/com.h"

namespace gd {

namespace {

using win::ComPtr;

constexpr DWORD kVideo = static_cast<DWORD>(MF_SOURCE_READER_FIRST_VIDEO_STREAM);
constexpr DWORD kAudio = static_cast<DWORD>(MF_SOURCE_READER_FIRST_AUDIO_STREAM);
// Samples without data (gaps, stream ticks) read in a row before a stream counts as broken.
constexpr int kEmptyReads = 64;

double MillisecondsSince(const LARGE_INTEGER& start) {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// A locked media buffer, unlocked when it goes.
class LockedBuffer {
 public:
  // The sample's data in one piece: a 2-D buffer's own rows when it offers them
  // top-down, else the buffer as one run of bytes.
  bool Lock(IMFSample* sample) {
    DWORD count = 0;
    if (FAILED(sample->GetBufferCount(&count)) || count == 0) return false;
    // A sample may be split over several buffers; these are joined into one, while a single buffer
    // is used directly.
    HRESULT hr = count == 1 ? sample->GetBufferByIndex(0, buffer_.Put()) : sample->ConvertToContiguousBuffer(buffer_.Put());
    if (FAILED(hr)) return false;
    if (SUCCEEDED(buffer_->QueryInterface(IID_PPV_ARGS(twoD_.Put())))) {
      BYTE* scan0 = nullptr;
      LONG pitch = 0;
      DWORD length = 0;
      if (SUCCEEDED(twoD_->GetContiguousLength(&length)) && SUCCEEDED(twoD_->Lock2D(&scan0, &pitch))) {
        if (pitch > 0) {
          // Setting data_ while twoD_ is held is what tells the destructor to call Unlock2D.
          data_ = scan0;
          length_ = length;
          pitch_ = static_cast<int>(pitch);
          return true;
        }
        twoD_->Unlock2D();  // bottom-up rows: read the plain buffer instead
      }
      // Dropped before the plain lock sets data_, or the destructor would unlock the 2-D side as
      // well. pitch_ stays 0 on this path.
      twoD_.Reset();
    }
    DWORD maxLength = 0, length = 0;
    if (FAILED(buffer_->Lock(&data_, &maxLength, &length))) return false;
    locked_ = true;
    length_ = length;
    return true;
  }
  // Undoes whichever lock succeeded. The body runs before the ComPtr members are released, so the
  // buffer still exists here.
  ~LockedBuffer() {
    if (twoD_ && data_) twoD_->Unlock2D();
    if (locked_) buffer_->Unlock();
  }

  const uint8_t* Data() const { return data_; }
  size_t Length() const { return length_; }
  int Pitch() const { return pitch_; }  // 0 when the buffer did not tell

 private:
  ComPtr<IMFMediaBuffer> buffer_;
  ComPtr<IMF2DBuffer> twoD_;
  BYTE* data_ = nullptr;
  size_t length_ = 0;
  int pitch_ = 0;
  bool locked_ = false;
};

// A source reader over the file, found by its content: a video named
// otherwise (an entering sound's extension is cut to four letters) still
// finds its decoder.
ComPtr<IMFSourceReader> CreateReader(const std::filesystem::path& path) {
  ComPtr<IMFSourceResolver> resolver;
  if (FAILED(MFCreateSourceResolver(resolver.Put()))) return {};
  MF_OBJECT_TYPE objectType = MF_OBJECT_INVALID;
  ComPtr<IUnknown> object;
  // The last flag lets the resolver go on by content when the extension does not match it.
  if (FAILED(resolver->CreateObjectFromURL(path.c_str(),
                                           MF_RESOLUTION_MEDIASOURCE | MF_RESOLUTION_READ |
                                               MF_RESOLUTION_CONTENT_DOES_NOT_HAVE_TO_MATCH_EXTENSION_OR_MIME_TYPE,
                                           nullptr, &objectType, object.Put()))) {
    return {};
  }
  ComPtr<IMFMediaSource> mediaSource;
  if (FAILED(object->QueryInterface(IID_PPV_ARGS(mediaSource.Put())))) return {};
  ComPtr<IMFSourceReader> reader;
  if (FAILED(MFCreateSourceReaderFromMediaSource(mediaSource.Get(), nullptr, reader.Put()))) {
    // A media source must be shut down by its owner. On success the reader takes that over; here
    // no reader exists to do it.
    mediaSource->Shutdown();
    return {};
  }
  return reader;
}

// One open file with its reader and the format of its current frames. The format fields are
// rewritten whenever the decoder changes its output, so they describe the sample read last, not
// the whole file.
class MfSource final : public MediaSource {
 public:
  MfSource(std::filesystem::path path, const MediaSourceOptions& options) : path_(std::move(path)), options_(options) {}

  bool Open() {
    reader_ = CreateReader(path_);
    return reader_ && Prepare(options_);
  }

  // Selects the wanted streams and reports whether at least one can be decoded. A stream that
  // fails is deselected again and the other still plays: a video whose sound has no decoder opens
  // as a silent picture.
  bool Prepare(const MediaSourceOptions& options) {
    info_ = MediaInfo{};
    // Everything is switched off first, so the reader does not queue samples of streams that
    // nobody reads.
    reader_->SetStreamSelection(static_cast<DWORD>(MF_SOURCE_READER_ALL_STREAMS), FALSE);
    // A stream is asked for only when it is there: reading one that is not can block.
    if (options.picture && HasStream(kVideo)) {
      reader_->SetStreamSelection(kVideo, TRUE);
      // Setting a type is not enough: ReadVideoType also refuses sizes outside the limits and
      // stores the layout that Convert needs.
      info_.hasVideo = ChooseVideoType() && ReadVideoType();
      if (!info_.hasVideo) reader_->SetStreamSelection(kVideo, FALSE);
    }
    if (options.sound && HasStream(kAudio)) {
      reader_->SetStreamSelection(kAudio, TRUE);
      if (!ChooseAudioType()) reader_->SetStreamSelection(kAudio, FALSE);
    }
    PROPVARIANT duration;
    PropVariantInit(&duration);
    if (SUCCEEDED(reader_->GetPresentationAttribute(static_cast<DWORD>(MF_SOURCE_READER_MEDIASOURCE), MF_PD_DURATION,
                                                    &duration)) &&
        duration.vt == VT_UI8) {
      // The duration is an unsigned 64-bit count of 100 ns units, so 10,000,000 is one second. It
      // is capped before the cast because a larger value would turn negative. If the file gives
      // none, the field keeps its default.
      info_.duration = static_cast<MediaTime>(std::min<ULONGLONG>(duration.uhVal.QuadPart, INT64_MAX));
    }
    PropVariantClear(&duration);
    return info_.hasVideo || info_.audio;
  }

  MediaInfo Info() const override { return info_; }

  // Reads samples until one carries data, the stream ends or it fails. A frame earlier than
  // `notBefore` is decoded but not converted, which saves the costly part when playback is behind;
  // out.time is set even then, so the caller sees how far the stream has come.
  Read ReadVideo(MediaTime notBefore, int width, int height, VideoFrame& out) override {
    if (!info_.hasVideo) return Read::kEnd;
    for (int empty = 0; empty < kEmptyReads; ++empty) {
      DWORD flags = 0;
      LONGLONG time = 0;
      ComPtr<IMFSample> sample;
      if (FAILED(reader_->ReadSample(kVideo, 0, nullptr, &flags, &time, sample.Put())) ||
          (flags & MF_SOURCE_READERF_ERROR)) {
        return Read::kFailed;
      }
      if (flags & MF_SOURCE_READERF_CURRENTMEDIATYPECHANGED) {
        // Handled before the sample, because a sample that comes with this flag already has the
        // new layout.
        if (!ReadVideoType()) return Read::kFailed;
      }
      if (flags & MF_SOURCE_READERF_ENDOFSTREAM) return Read::kEnd;
      // A gap in the stream gives success without a sample; the loop bound keeps a stream of
      // nothing but gaps from holding the thread for ever.
      if (!sample) continue;
      out.time = time;
      if (time < notBefore) return Read::kSkipped;
      return Convert(sample.Get(), width, height, out.picture) ? Read::kOk : Read::kFailed;
    }
    return Read::kFailed;
  }

  Read ReadAudio(AudioChunk& out) override {
    if (!info_.audio) return Read::kEnd;
    for (int empty = 0; empty < kEmptyReads; ++empty) {
      DWORD flags = 0;
      LONGLONG time = 0;
      ComPtr<IMFSample> sample;
      if (FAILED(reader_->ReadSample(kAudio, 0, nullptr, &flags, &time, sample.Put())) ||
          (flags & MF_SOURCE_READERF_ERROR)) {
        return Read::kFailed;
      }
      if (flags & MF_SOURCE_READERF_ENDOFSTREAM) return Read::kEnd;
      if (!sample) continue;
      LockedBuffer buffer;
      if (!buffer.Lock(sample.Get())) return Read::kFailed;
      // Only whole sample frames are passed on: with stereo, blockAlign_ is 4, so 4098 bytes are
      // cut to 4096. A partial one would shift the channels of all that follows.
      const size_t whole = buffer.Length() - buffer.Length() % blockAlign_;
      out.time = time;
      out.pcm.assign(buffer.Data(), buffer.Data() + whole);
      return Read::kOk;
    }
    return Read::kFailed;
  }

  // Opened anew rather than sought back: a reader that goes round and round for
  // hours (a lone video repeats for ever) keeps nothing of the rounds before.
  bool Rewind() override {
    // Open overwrites info_, so the old values are kept for comparison. False means the file could
    // not be opened again or now has other streams or another sound format; the source must not be
    // read after that, as reader_ may be empty. A changed picture size is accepted, since
    // ReadVideo delivers the size it is asked for.
    const MediaInfo before = info_;
    reader_.Reset();
    if (!Open()) return false;
    return info_.hasVideo == before.hasVideo && info_.audio.has_value() == before.audio.has_value() &&
           (!info_.audio || (info_.audio->channels == before.audio->channels &&
                             info_.audio->sampleRate == before.audio->sampleRate));
  }

  bool SeekTo(MediaTime time) override {
    PROPVARIANT position;
    PropVariantInit(&position);
    // GUID_NULL selects 100 ns units, which have to come as a VT_I8. The reader may land on a key
    // frame before `time`; ReadVideo's `notBefore` passes over the frames in between.
    position.vt = VT_I8;
    position.hVal.QuadPart = time;
    return SUCCEEDED(reader_->SetCurrentPosition(GUID_NULL, position));
  }

  double ConversionMs() const override { return conversionMs_; }

 private:
  // Asks for the first native type of the stream, which fails when the file has no such stream.
  bool HasStream(DWORD stream) {
    ComPtr<IMFMediaType> type;
    return SUCCEEDED(reader_->GetNativeMediaType(stream, 0, type.Put()));
  }

  bool ChooseVideoType() {
    // The decoders' own forms first: converting is ours to do.
    for (const GUID& subtype : {MFVideoFormat_I420, MFVideoFormat_NV12, MFVideoFormat_YUY2, MFVideoFormat_IYUV}) {
      ComPtr<IMFMediaType> type;
      if (FAILED(MFCreateMediaType(type.Put()))) return false;
      type->SetGUID(MF_MT_MAJOR_TYPE, MFMediaType_Video);
      type->SetGUID(MF_MT_SUBTYPE, subtype);
      if (SUCCEEDED(reader_->SetCurrentMediaType(kVideo, nullptr, type.Get()))) return true;
    }
    return false;
  }

  // The form, size and colour matrix of the frames that come now.
  bool ReadVideoType() {
    // Reads back the type in force, as the one requested was only partial. It runs at opening and
    // again after each format change, and false means frames of this type cannot be converted.
    ComPtr<IMFMediaType> type;
    if (FAILED(reader_->GetCurrentMediaType(kVideo, type.Put()))) return false;
    GUID subtype{};
    if (FAILED(type->GetGUID(MF_MT_SUBTYPE, &subtype))) return false;
    if (subtype == MFVideoFormat_I420 || subtype == MFVideoFormat_IYUV) format_ = YuvFormat::kI420;
    else if (subtype == MFVideoFormat_NV12) format_ = YuvFormat::kNV12;
    else if (subtype == MFVideoFormat_YUY2) format_ = YuvFormat::kYUY2;
    else return false;
    UINT32 width = 0, height = 0;
    if (FAILED(MFGetAttributeSize(type.Get(), MF_MT_FRAME_SIZE, &width, &height))) return false;
    // The product is taken in 64 bits so that it cannot wrap. An 8192 by 4320 frame has 35,389,440
    // pixels and passes the limit of 35,651,584.
    if (width == 0 || height == 0 || width > kMaxFrameSide || height > kMaxFrameSide ||
        int64_t{width} * height > kMaxVideoPixels) {
      return false;
    }
    frameWidth_ = static_cast<int>(width);
    frameHeight_ = static_cast<int>(height);
    // The picture may be smaller than the coded frame (1080 lines of a 1088-line frame).
    visibleWidth_ = frameWidth_;
    visibleHeight_ = frameHeight_;
    MFVideoArea area{};
    UINT32 size = 0;
    if (SUCCEEDED(type->GetBlob(MF_MT_MINIMUM_DISPLAY_APERTURE, reinterpret_cast<UINT8*>(&area), sizeof area, &size)) &&
        size == sizeof area && area.Area.cx > 0 && area.Area.cy > 0) {
      visibleWidth_ = std::min<int>(frameWidth_, area.Area.cx);
      visibleHeight_ = std::min<int>(frameHeight_, area.Area.cy);
    }
    UINT32 stride = 0;
    // The attribute is stored unsigned but means a signed number; a negative one stands for
    // bottom-up rows and leaves the hint at 0, "unknown".
    strideHint_ = SUCCEEDED(type->GetUINT32(MF_MT_DEFAULT_STRIDE, &stride)) && static_cast<INT32>(stride) > 0
                      ? static_cast<int>(stride)
                      : 0;
    UINT32 matrix = 0;
    // The default depends on the visible height, so that must be known by now. It stands unless
    // the type names BT.709 or BT.601.
    matrix_ = DefaultYuvMatrix(visibleHeight_);
    if (SUCCEEDED(type->GetUINT32(MF_MT_YUV_MATRIX, &matrix))) {
      if (matrix == MFVideoTransferMatrix_BT709) matrix_ = YuvMatrix::kBt709;
      if (matrix == MFVideoTransferMatrix_BT601) matrix_ = YuvMatrix::kBt601;
    }
    info_.width = visibleWidth_;
    info_.height = visibleHeight_;
    return true;
  }

  // Asks for 16-bit PCM and leaves channels and rate to the decoder, then reads back what it
  // chose. info_.audio is set only after all checks, so after a failure ReadAudio answers kEnd.
  bool ChooseAudioType() {
    ComPtr<IMFMediaType> type;
    if (FAILED(MFCreateMediaType(type.Put()))) return false;
    type->SetGUID(MF_MT_MAJOR_TYPE, MFMediaType_Audio);
    type->SetGUID(MF_MT_SUBTYPE, MFAudioFormat_PCM);
    type->SetUINT32(MF_MT_AUDIO_BITS_PER_SAMPLE, 16);
    if (FAILED(reader_->SetCurrentMediaType(kAudio, nullptr, type.Get()))) return false;
    ComPtr<IMFMediaType> current;
    if (FAILED(reader_->GetCurrentMediaType(kAudio, current.Put()))) return false;
    UINT32 channels = 0, rate = 0, bits = 0;
    current->GetUINT32(MF_MT_AUDIO_NUM_CHANNELS, &channels);
    current->GetUINT32(MF_MT_AUDIO_SAMPLES_PER_SECOND, &rate);
    current->GetUINT32(MF_MT_AUDIO_BITS_PER_SAMPLE, &bits);
    if (bits != 16 || channels < 1 || channels > 8 || rate < 4000 || rate > 384000) return false;
    info_.audio = AudioFormat{static_cast<int>(channels), static_cast<int>(rate)};
    // Two bytes for each channel: 2 channels make 4 bytes, 6 make 12.
    blockAlign_ = channels * 2;
    return true;
  }

  // Converts one sample to `width` by `height` pixels. The row length comes from the buffer if it
  // told one, otherwise from the type's hint, otherwise from LayoutYuvFrame's own rule.
  bool Convert(IMFSample* sample, int width, int height, Bitmap32& out) {
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    LockedBuffer buffer;
    if (!buffer.Lock(sample)) return false;
    std::optional<YuvImage> image = LayoutYuvFrame(format_, frameWidth_, frameHeight_, buffer.Data(), buffer.Length(),
                                                   buffer.Pitch() > 0 ? buffer.Pitch() : strideHint_);
    // The hint may not fit a buffer that gives no pitch of its own, so the layout is tried once
    // more without it.
    if (!image && buffer.Pitch() == 0 && strideHint_ > 0) {
      image = LayoutYuvFrame(format_, frameWidth_, frameHeight_, buffer.Data(), buffer.Length());
    }
    if (!image) return false;  // a buffer smaller than its frame: a damaged stream
    // Cropped only after the layout, because the planes are placed by the coded size: in a
    // 1088-line NV12 frame the colour plane starts after row 1088, not after row 1080.
    image->width = visibleWidth_;
    image->height = visibleHeight_;
    if (width == visibleWidth_ && height == visibleHeight_) {
      ConvertYuv(*image, matrix_, out);
    } else {
      ConvertYuv(*image, matrix_, natural_);
      natural_.SetFilter(ScaleFilter::kLinear);
      // Resized only when the size differs, so a caller that passes the same bitmap again keeps
      // its memory.
      if (out.Width() != width || out.Height() != height) out.SetSize(width, height);
      out.DrawScaled(out.Bounds(), natural_);
    }
    // A running total over all frames converted so far, scaling included; Rewind does not reset
    // it.
    conversionMs_ += MillisecondsSince(start);
    return true;
  }

  std::filesystem::path path_;
  MediaSourceOptions options_;
  ComPtr<IMFSourceReader> reader_;
  MediaInfo info_;
  YuvFormat format_ = YuvFormat::kI420;
  YuvMatrix matrix_ = YuvMatrix::kBt601;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  int visibleWidth_ = 0;
  int visibleHeight_ = 0;
  int strideHint_ = 0;
  size_t blockAlign_ = 2;
  Bitmap32 natural_;  // a frame at its own size, before scaling
  double conversionMs_ = 0;
};

}  // namespace

std::unique_ptr<MediaSource> OpenMediaFoundationSource(const std::filesystem::path& path,
                                                       const MediaSourceOptions& options) {
  auto source = std::make_unique<MfSource>(path, options);
  // A source that opened neither picture nor sound is destroyed here, so callers get a usable one
  // or null.
  if (!source->Open()) return nullptr;
  return source;
}

MediaFoundationScope::MediaFoundationScope() {
  const HRESULT hr = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  // On a thread already in another kind of apartment the call fails and must not be balanced by
  // CoUninitialize; com_ remembers that. COM itself is available there all the same.
  com_ = SUCCEEDED(hr);
  started_ = SUCCEEDED(MFStartup(MF_VERSION, MFSTARTUP_LITE));
}

MediaFoundationScope::~MediaFoundationScope() {
  // In reverse order of the constructor: Media Foundation goes while COM is still up.
  if (started_) MFShutdown();
  if (com_) CoUninitialize();
}

}  // namespace gd
