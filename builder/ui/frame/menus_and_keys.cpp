#include "builder/ui/frame/menus_and_keys.h"

#include <utility>
#include <vector>

#include "builder/ui/commands.h"
#include "package/utf8_text.h"

namespace gd {

HMENU CreateMenuBar(bool withSetupCd) {
  HMENU bar = CreateMenu();
  for (const Menu menu : kMenuBar) {
    HMENU popup = CreatePopupMenu();
    for (const CommandInfo& info : AllCommands()) {
      if (info.menu != menu || (info.command == Command::kCreateSetupCd && !withSetupCd)) continue;
      if (info.separatorBefore) AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
      AppendMenuW(popup, MF_STRING, static_cast<UINT_PTR>(info.command), WideFromUtf8(MenuItemText(info)).c_str());
    }
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), WideFromUtf8(MenuCaption(menu)).c_str());
  }
  return bar;
}

void ShowUndoState(HMENU menu, std::string_view undoName, std::string_view redoName) {
  for (const auto& [command, name] : {std::pair{Command::kUndo, undoName}, std::pair{Command::kRedo, redoName}}) {
    const auto id = static_cast<UINT>(command);
    if (GetMenuState(menu, id, MF_BYCOMMAND) == static_cast<UINT>(-1)) continue;
    ModifyMenuW(menu, id, MF_BYCOMMAND | MF_STRING | (name.empty() ? MF_GRAYED : MF_ENABLED), id,
                WideFromUtf8(UndoRedoMenuText(command, name)).c_str());
  }
}

HMENU MenuOf(HMENU bar, Menu menu) {
  for (size_t i = 0; i < std::size(kMenuBar); ++i) {
    if (kMenuBar[i] == menu) return GetSubMenu(bar, static_cast<int>(i));
  }
  return nullptr;
}

AcceleratorTable CreateShortcutTable() {
  std::vector<ACCEL> keys;
  for (const CommandInfo& info : AllCommands()) {
    if (info.shortcut.key == 0) continue;
    ACCEL key{};
    key.fVirt = static_cast<BYTE>(FVIRTKEY | (info.shortcut.ctrl ? FCONTROL : 0));
    key.key = info.shortcut.key;  // letters' virtual keys are their upper-case ASCII codes
    key.cmd = static_cast<WORD>(info.command);
    keys.push_back(key);
  }
  return AcceleratorTable(CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size())));
}

}  // namespace gd
