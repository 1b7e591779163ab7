// Unpacked media files in the temporary folder.
#pragma once

#include <filesystem>

namespace gd {

// Deletes a temporary media file (a UTF-8 path), waiting briefly while a closed player still holds it.
void DeleteMediaFile(const std::filesystem::path& path);

}  // namespace gd
