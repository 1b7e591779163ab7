// Writes the screensaver's title into the runtime stub's string resource 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gd {

// "My Screensaver" and 16 spaces: the stub's 30-character placeholder.
inline constexpr std::u16string_view kTitlePlaceholder = u"My Screensaver                ";
static_assert(kTitlePlaceholder.size() == 30);

// Replaces the placeholder string-table entry (length 30, then the placeholder's
// UTF-16) in `stub` with the title: blanks trimmed, cut to
// 30 characters, padded with spaces. Returns false (stub unchanged) when the
// title is empty or the stub holds no placeholder.
bool PatchTitle(std::vector<uint8_t>& stub, std::string_view title);

}  // namespace gd
