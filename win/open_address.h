// Hands a web address to the system's default handler (never a command line).
#pragma once

#include <optional>
#include <string>

namespace gd {

// Does nothing for no address; a handler the system lacks has no visible effect.
void OpenWebAddress(const std::optional<std::string>& address);

}  // namespace gd
