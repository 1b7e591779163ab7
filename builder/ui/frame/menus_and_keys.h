// The main window's menu bar and its keyboard shortcuts, both made from the
// command table (builder/ui/commands.h), so a caption or a key is changed in
// one place.
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>
#include <type_traits>

#include "builder/ui/commands.h"

namespace gd {

// Every command of a menu under its menu, captions with their shortcut texts;
// Create Setup CD only where a CD writer was found. The window the menu is
// attached to destroys it.
HMENU CreateMenuBar(bool withSetupCd);
// The popup under `menu` in a bar CreateMenuBar made.
HMENU MenuOf(HMENU bar, Menu menu);

struct AcceleratorDestroyer {
  void operator()(HACCEL table) const { DestroyAcceleratorTable(table); }
};
using AcceleratorTable = std::unique_ptr<std::remove_pointer_t<HACCEL>, AcceleratorDestroyer>;

// Before a menu opens: Undo and Redo, where `menu` holds them, name the change
// they would take back or make again, and are grayed when there is none.
void ShowUndoState(HMENU menu, std::string_view undoName, std::string_view redoName);

// Each command's shortcut sends the command's id as a WM_COMMAND.
AcceleratorTable CreateShortcutTable();

}  // namespace gd
