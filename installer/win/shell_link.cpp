/*
 * Fills the shell's link object with the target, arguments, description, working folder and icon,
 * then saves it through that object's IPersistFile. The fields have to be set before Save writes
 * them, and a failed step returns before that call.
 */
#include "installer/win/shell_link.h"

#include <windows.h>
#include <shlobj.h>

#include "win/com.h"

namespace gd::installer {

bool CreateShellLink(const std::wstring& linkPath, const ShellLinkArgs& args) {
  win::ComPtr<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(link.Put()))))
    return false;
  if (FAILED(link->SetPath(args.target.c_str())) || FAILED(link->SetArguments(args.arguments.c_str())) ||
      FAILED(link->SetDescription(args.description.c_str())) ||
      FAILED(link->SetWorkingDirectory(args.workingFolder.c_str())))
    return false;
  // Skipped when empty, which leaves the link showing its target's icon.
  if (!args.icon.empty() && FAILED(link->SetIconLocation(args.icon.c_str(), 0))) return false;
  win::ComPtr<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.Put())))) return false;
  return SUCCEEDED(file->Save(linkPath.c_str(), TRUE));
}

}  // namespace gd::installer
