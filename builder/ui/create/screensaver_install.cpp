#include "builder/ui/create/screensaver_install.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <string>

#include "win/registry_key.h"

namespace gd {

namespace {

constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
constexpr wchar_t kScreensaverValue[] = L"SCRNSAVE.EXE";

// Asked first: Wine's shell runs a file it has no handler for with the verb
// as if it were opened, which would start the screensaver's settings window.
bool ShellHasInstallVerb(const std::filesystem::path& screensaver) {
  DWORD length = 0;
  const std::wstring extension = screensaver.extension().wstring();
  return SUCCEEDED(AssocQueryStringW(0, ASSOCSTR_COMMAND, extension.c_str(), L"install", nullptr, &length));
}

bool HandedToShell(HWND owner, const std::filesystem::path& screensaver) {
  if (!ShellHasInstallVerb(screensaver)) return false;
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // No message of the shell's own when no handler exists: the fallback follows.
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.hwnd = owner;
  info.lpVerb = L"install";
  info.lpFile = screensaver.c_str();
  info.nShow = SW_SHOWNORMAL;
  return ShellExecuteExW(&info) != FALSE;
}

std::wstring ShortPath(const std::filesystem::path& path) {
  const DWORD length = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (length == 0) return path.wstring();
  std::wstring shortPath(length, L'\0');
  shortPath.resize(GetShortPathNameW(path.c_str(), shortPath.data(), length));
  return shortPath.empty() ? path.wstring() : shortPath;
}

bool MadeCurrentScreensaver(const std::filesystem::path& screensaver) {
  win::RegistryKey desktop = win::RegistryKey::Create(HKEY_CURRENT_USER, kDesktopKey);
  if (!desktop || !desktop.SetString(kScreensaverValue, ShortPath(screensaver))) return false;
  return SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) != FALSE;
}

}  // namespace

InstallRoute InstallScreensaver(HWND owner, const std::filesystem::path& screensaver) {
  if (HandedToShell(owner, screensaver)) return InstallRoute::kShell;
  return MadeCurrentScreensaver(screensaver) ? InstallRoute::kDesktopSettings : InstallRoute::kFailed;
}

}  // namespace gd
