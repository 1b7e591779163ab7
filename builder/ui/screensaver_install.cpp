#include "builder/ui/screensaver_install.h"

#include <shellapi.h>

#include <string>

#include "installer/win/registry_key.h"

namespace gd {

namespace {

constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
constexpr wchar_t kScreensaverValue[] = L"SCRNSAVE.EXE";

bool HandedToShell(HWND owner, const std::filesystem::path& screensaver) {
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
  installer::RegistryKey desktop = installer::RegistryKey::Create(HKEY_CURRENT_USER, kDesktopKey);
  if (!desktop || !desktop.SetString(kScreensaverValue, ShortPath(screensaver))) return false;
  return SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) != FALSE;
}

}  // namespace

InstallRoute InstallScreensaver(HWND owner, const std::filesystem::path& screensaver) {
  if (HandedToShell(owner, screensaver)) return InstallRoute::kShell;
  return MadeCurrentScreensaver(screensaver) ? InstallRoute::kDesktopSettings : InstallRoute::kFailed;
}

}  // namespace gd
