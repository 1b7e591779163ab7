// What a media file is, by its extension in any letter case. Both programs
// decide by the same table: the builder's lists and drops, the build's picture
// checks, and the runtime's choice between picture, video and Flash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gd {

enum class MediaKind { kOther, kImage, kVideo, kFlash, kAudio };

// The extension with its dot, as written (".JPG"); empty when there is none.
// Paths are Windows paths: the extension is taken after the last folder.
std::string_view ExtensionOf(std::string_view path);

// By an extension with its dot (".Jpg") or a whole path.
MediaKind MediaKindOfExtension(std::string_view extension);
inline MediaKind MediaKindOf(std::string_view path) { return MediaKindOfExtension(ExtensionOf(path)); }

// Every extension of one kind, upper case with its dot, in the table's order:
// what the Open dialogs' filters must offer.
std::vector<std::string_view> ExtensionsOfKind(MediaKind kind);

inline bool IsVideoOrFlash(MediaKind kind) { return kind == MediaKind::kVideo || kind == MediaKind::kFlash; }

}  // namespace gd
