// Which pictures the build converts before packing them, and what this
// computer needs to read the kinds that not every Windows reads.
//
// A screensaver is often given to a friend: a HEIC from a phone packed as it is
// shows nothing on a PC without Microsoft's HEIF extension, and a scanner's
// TIFF may be hundreds of megabytes of raw pixels. Such pictures go into the
// package as a JPEG (or a PNG where they are transparent) that every Windows
// reads; the user's file stays as it is and the project keeps its path.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

enum class PictureFormat {
  kPackedAsItIs,  // JPEG, PNG, GIF, BMP and everything that is no picture
  kTiff,
  kHeic,
  kHeif,
  kWebp,
  kAvif,
  kJpegXr,
};

// By the path's extension, in any letter case.
PictureFormat PictureFormatOf(std::string_view path);

inline bool ConvertedWhenBuilt(PictureFormat format) { return format != PictureFormat::kPackedAsItIs; }

// What a computer without the kind's decoder needs, as one sentence without its
// full stop ("HEIC pictures need the HEIF Image Extensions from the Microsoft
// Store on this computer"); empty for the kinds every Windows reads.
std::string_view MissingDecoderText(PictureFormat format);

// What the build reports for one such picture it could not convert: the
// sentence and the file's path.
std::string MissingDecoderReport(PictureFormat format, const std::string& path);

// What the user is told once after adding `paths` when this computer has no
// decoder for some of their kinds (`decodes` answers by the lower-case extension
// with its dot): each such kind's sentence once, in the order the kinds came,
// and that the pictures stay. Empty when every added picture's kind is read here.
std::string MissingDecodersMessage(const std::vector<std::string>& paths,
                                   const std::function<bool(const std::string& extension)>& decodes);

}  // namespace gd
