// Reads every frame of an animated GIF with the Windows Imaging Component, raw as
// stored (own size, offset, disposal, delay, transparency), and the looping
// extension. COM must be initialised on the calling thread.
#pragma once

#include <filesystem>
#include <optional>

#include "draw/gif_composer.h"

namespace gd {

// nullopt when the file cannot be opened or holds no decodable frame. Frames
// whose metadata is missing keep the defaults of GifRawFrame.
std::optional<DecodedGif> ReadGifFrames(const std::filesystem::path& path);

}  // namespace gd
