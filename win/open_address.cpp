/*
 * Converts the address to wide text for ShellExecuteW, whose result is not passed on.
 */
#include "win/open_address.h"

#include <windows.h>
#include <shellapi.h>

#include "package/code_page_text.h"

namespace gd {

void OpenWebAddress(const std::optional<std::string>& address) {
  if (!address) return;
  ShellExecuteW(nullptr, L"open", WideFromCodePage(*address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace gd
