// Where an installation puts things on this machine: machine-wide when the user
// may write the machine's places, else in the user's own.
#pragma once

#include <string>
#include <vector>

#include "installer/core/install_target.h"

namespace gd::installer {

inline constexpr wchar_t kUninstallListKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// The Windows folder or the program files folder; empty when the system cannot tell.
std::wstring SystemFolderPath(SystemFolder folder);

// True when this user may add to the machine's installed-programs list, the
// sign that the machine-wide folders and shortcuts are writable too.
bool MayInstallForEveryone();

// The destination the setup proposes: the record's folder, or, for a user who
// may not install for everyone, the same subfolder (or the screensaver's name)
// under the user's own programs folder.
std::wstring DefaultDestination(const InstallTarget& target, bool machineWide);

// The folder that keeps the uninstaller and what it needs.
std::wstring UninstallDataFolder(bool machineWide, const std::wstring& stem);
std::wstring StartMenuProgramsFolder(bool machineWide);
std::wstring DesktopFolder(bool machineWide);

// Creates `folder` and any missing parents; appends each folder it created to
// `created`, outermost first. False when a part cannot be created.
bool CreateFolders(const std::wstring& folder, std::vector<std::wstring>& created);

}  // namespace gd::installer
