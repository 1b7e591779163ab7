// Web addresses the runtime's windows open with the system's default handler.
// Only http and https addresses are ever handed to the system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gd {

// The author's website text as an address: "http://" is put in front unless the
// text already names http or https (letter case ignored). Nothing for an empty
// text or one that holds control characters.
std::optional<std::string> WebsiteAddress(std::string_view text);

// `text` itself when it is an http or https address without control characters.
std::optional<std::string> WebAddress(std::string_view text);

}  // namespace gd
