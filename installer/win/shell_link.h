// A shortcut file (.lnk) made through the shell's own link object, so every
// version of Windows reads it as one of its own.
#pragma once

#include <string>

namespace gd::installer {

struct ShellLinkArgs {
  std::wstring target;
  std::wstring arguments;
  std::wstring description;
  std::wstring workingFolder;
  std::wstring icon;  // file holding the icon (index 0); empty for the target's
};

// Writes the link at `linkPath` (COM must be initialised on the thread); false
// when the shell refuses.
bool CreateShellLink(const std::wstring& linkPath, const ShellLinkArgs& args);

}  // namespace gd::installer
