// Web addresses the programs open with the system's default handler: the
// author's website (the runtime's About window and exit, the builder's "&Go")
// and other links. Only http and https addresses are ever handed to the system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gd {

// The author's website text as an address: "http://" is put in front unless the
// text already names http or https (letter case ignored). Nothing for an empty
// text or one that holds control characters.
std::optional<std::string> WebsiteAddress(std::string_view text);

// `text` itself when it is an http or https address with a host and nothing
// that could end the address or start a command for a handler that takes it
// into a command line (blanks, quotes, angle brackets, backslashes, control
// characters).
std::optional<std::string> WebAddress(std::string_view text);

}  // namespace gd
