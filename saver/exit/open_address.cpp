/*
 * Opens a web address with the user's default handler, or does nothing without one.
 */
#include "saver/exit/open_address.h"

#include <windows.h>
#include <shellapi.h>

#include "saver/settings/wide_text.h"

namespace gd {

void OpenWebAddress(const std::optional<std::string>& address) {
  if (!address) return;
  ShellExecuteW(nullptr, L"open", Widen(*address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace gd
