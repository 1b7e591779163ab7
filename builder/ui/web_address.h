// The author's website on the Information page: the prefix "&Go" puts in front
// of a bare address, and which addresses the builder hands to the system.
#pragma once

#include <string>
#include <string_view>

namespace gd {

// "http://" in front of an address that does not begin with "http://" or
// "https://" (any letter case); other addresses stay as they are. An empty
// address stays empty: there is nothing to open.
std::string WebsiteWithPrefix(std::string_view address);

// Whether the system's default handler may be asked to open `address`: an
// http or https address with a host and nothing that could end the address or
// start a command (blanks, quotes, control characters). Anything else (file,
// javascript, shell verbs, program paths) is refused.
bool IsOpenableWebAddress(std::string_view address);

}  // namespace gd
