// The builder's commands: where each stands in the menu bar, its caption and
// its shortcut. The menu, the accelerator table and the toolbar are made from
// this one table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "builder/ui/steps.h"

namespace gd {

// Numbers double as the menu and accelerator command ids of the window.
enum class Command : uint16_t {
  kNewProject = 1001,
  kOpenProject,
  kSaveProject,
  kSaveProjectAs,
  kExit,
  kWizard,
  kStepMedia,
  kStepMusic,
  kStepBackground,
  kStepInformation,
  kStepOptions,
  kStepSpecial,
  kPreview,
  kCreateScreensaver,
  kCreateSetup,
  kCreateSetupCd,
  kHelpTopics,
  kAbout,
  kStepCreate,
  kUndo,
  kRedo,
};

// The menu a command appears in.
enum class Menu { kFile, kContent, kSettings, kMake, kHelp };

// Virtual-key numbers of the keys the shortcuts use (the same numbers on every
// Windows keyboard layout).
inline constexpr uint16_t kKeyF1 = 0x70;
inline constexpr uint16_t kKeyF9 = 0x78;

struct Shortcut {
  bool ctrl = false;
  uint16_t key = 0;  // 0: none; letters as upper-case ASCII
  bool operator==(const Shortcut&) const = default;
};

struct CommandInfo {
  Command command;
  Menu menu;
  std::string_view caption;  // "&" marks the access key
  Shortcut shortcut;
  std::optional<Step> step;  // the step a step command goes to
  bool separatorBefore = false;  // a line parts it from the entries above it
};

// Every command, in menu order within each menu.
std::span<const CommandInfo> AllCommands();
const CommandInfo& InfoOf(Command command);
std::optional<Command> CommandFromId(int id);
// "Ctrl+N", "F9"; empty without a shortcut.
std::string ShortcutText(Shortcut shortcut);
// A menu item's text: the caption, then a tab and the shortcut when it has one.
std::string MenuItemText(const CommandInfo& info);
// Undo's and Redo's menu texts name the change they would take back or make
// again ("&Undo Remove 12 Items\tCtrl+Z"); without one, the plain command.
std::string UndoRedoMenuText(Command command, std::string_view change);
// What a tooltip or a toolbar button says: the caption without its access-key
// marker and without a trailing "...".
std::string PlainCaption(std::string_view caption);
// The menu bar's own captions, in order.
std::string_view MenuCaption(Menu menu);
inline constexpr Menu kMenuBar[] = {Menu::kFile, Menu::kContent, Menu::kSettings, Menu::kMake, Menu::kHelp};

}  // namespace gd
