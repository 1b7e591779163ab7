// Installs the screensaver a setup carries: the file (through a temporary file
// and a rename, so a failure leaves no half-written screensaver), the
// uninstaller, and the installed-programs entry and shortcuts the setup asks
// for. Everything made is logged; a failure undoes it all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace gd::installer {

struct InstallPlan {
  std::filesystem::path setupFile;  // the running setup program
  int64_t stubSize = 0;
  int64_t screensaverOffset = 0;
  int64_t screensaverSize = 0;
  std::wstring destination;  // a full folder path
  std::wstring fileName;     // checked: a plain name ending in ".scr"
  std::wstring title;
  std::wstring publisher;
  std::wstring website;
  std::string languageData;  // kept for the uninstaller's texts
  bool machineWide = true;
  bool addRemoveEntry = false;
  bool startMenuShortcuts = false;
  bool desktopShortcut = false;
};

struct InstallResult {
  bool ok = false;
  std::wstring message;          // why it failed, for the user
  std::wstring screensaverPath;  // the installed file
  std::wstring dataFolder;       // the uninstaller's folder
};

// `progress` gets 0..100 from the thread that runs the installation (which
// must have COM initialised for the shortcuts).
InstallResult Install(const InstallPlan& plan, const std::function<void(int percent)>& progress);

// Makes the installed file the user's screensaver (its short path, as Windows
// writes it) and notes it for the uninstaller.
bool SetAsScreensaver(const InstallResult& installed);

// Starts the installed screensaver in full-screen mode.
bool StartScreensaver(const std::wstring& screensaverPath);

inline constexpr wchar_t kUninstallerName[] = L"uninstall.exe";
inline constexpr wchar_t kUninstallLogName[] = L"uninstall.log";
inline constexpr wchar_t kLanguageFileName[] = L"language.txt";

}  // namespace gd::installer
