// The texts a build shows: each unreadable member's message and the message of
// a failed build's result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gd {

inline constexpr std::string_view kApplicationTitle = "Glimmerdeck 4";

// Each is followed by the file's path.
inline constexpr std::string_view kErrorLoadingImage = "Error loading image ";
inline constexpr std::string_view kErrorLoadingMask = "Error loading mask image ";
inline constexpr std::string_view kErrorLoadingSound = "Error loading sound file ";
inline constexpr std::string_view kErrorLoadingMusic = "Error loading music file ";
inline constexpr std::string_view kErrorLoadingBackground = "Error loading background image ";

// The messages of the files a build could not read, in one text shown when the
// build ends: one line each, the first kMostUnreadableFilesShown of them, then
// "and N more" for the rest. Empty when there are none.
inline constexpr size_t kMostUnreadableFilesShown = 20;
std::string UnreadableFilesMessage(const std::vector<std::string>& messages);

// Asked before a screensaver is built from a project without media.
inline constexpr std::string_view kNoImagesQuestion =
    "Your screen saver does not contain any images.\r\rDo you wish to continue anyway?";

// The application title followed by the phrase of a failed build's result;
// empty for success and for a build the user cancelled.
std::string BuildResultMessage(int result);

// The message of a project file that cannot be read, and of one that reads but
// cannot be taken over.
std::string ProjectUnreadableMessage();
inline constexpr std::string_view kProjectCorrupted = "Project file is corrupted or invalid.";

}  // namespace gd
