// Effect selections: one byte per selected effect holding its 1-based number;
// records and project files hold them as hexadecimal text.
#pragma once

#include <string>
#include <string_view>

#include "trans/effect_count.h"

namespace gd {

// The bytes 1 to kEffectCount: every effect selected.
std::string AllEffects();

// Two upper-case hexadecimal digits per byte: effects 1, 2, 10 give "01020A".
std::string SelectionToHex(std::string_view selection);

// Each digit is its position in "123456789ABCDEF" (anything else counts as 0),
// digits taken in pairs; a trailing odd digit is ignored.
std::string HexToSelection(std::string_view hex);

}  // namespace gd
