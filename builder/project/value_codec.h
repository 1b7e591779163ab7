// How values are spelt inside the project file's elements.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gd {

// Every byte but a blank, ",", "-", a digit or an ASCII letter becomes
// "&#x" + two upper-case hexadecimal digits + ";". Bytes above 127 too: the
// text keeps its own code page.
std::string EscapeValue(std::string_view text);

// Replaces each "&#x" followed by two hexadecimal digits (either case) and
// one more character by the byte of those digits; nothing else is decoded.
std::string DecodeValue(std::string_view raw);

std::string_view FormatBool(bool b);

// Decimal with an optional sign; empty when the decoded text is no number or
// does not fit. Both stop reading at the first character that cannot belong
// to a number, so a huge hostile value costs little.
std::optional<int32_t> ParseInteger(std::string_view raw);
// The same 32 bits, written signed but read either way.
std::optional<uint32_t> ParseCardinal(std::string_view raw);
// "True" in any letter case is true; anything else is false.
bool ParseBool(std::string_view raw);

}  // namespace gd
