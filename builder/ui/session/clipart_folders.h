// The clip-art folders shipped beside the builder: the mask and entering-sound
// Browse buttons always start there.
#pragma once

#include <string>
#include <string_view>

namespace gd {

inline constexpr std::string_view kClipartMasksFolder = "clipart\\masks\\";
inline constexpr std::string_view kClipartSoundsFolder = "clipart\\sounds\\";

// `programFolder` (with or without a final separator) followed by `subfolder`.
std::string FolderBesideProgram(std::string_view programFolder, std::string_view subfolder);

}  // namespace gd
