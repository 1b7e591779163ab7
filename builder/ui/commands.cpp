#include "builder/ui/commands.h"

#include <array>

namespace gd {
namespace {

constexpr Shortcut kNone{};
// The letter must be upper case, since the virtual-key number of a letter key is its upper-case
// ASCII code.
constexpr Shortcut Ctrl(char letter) { return {true, static_cast<uint16_t>(letter)}; }
constexpr Shortcut Key(uint16_t key) { return {false, key}; }

constexpr std::array kCommands = {
    CommandInfo{Command::kNewProject, Menu::kFile, "&New Project", Ctrl('N'), {}},
    CommandInfo{Command::kOpenProject, Menu::kFile, "&Open Project...", Ctrl('O'), {}},
    CommandInfo{Command::kSaveProject, Menu::kFile, "&Save Project", Ctrl('S'), {}},
    CommandInfo{Command::kSaveProjectAs, Menu::kFile, "Save Project &As...", kNone, {}},
    CommandInfo{Command::kExit, Menu::kFile, "&Exit", kNone, {}},
    CommandInfo{Command::kWizard, Menu::kToolbarOnly, "Screensaver &Wizard...", kNone, {}},
    CommandInfo{Command::kStepMedia, Menu::kContent, "&Media", kNone, Step::kMedia},
    CommandInfo{Command::kStepMusic, Menu::kContent, "M&usic", kNone, Step::kMusic},
    CommandInfo{Command::kStepBackground, Menu::kSettings, "&Background", kNone, Step::kBackground},
    CommandInfo{Command::kStepInformation, Menu::kSettings, "&Information", kNone, Step::kInformation},
    CommandInfo{Command::kStepOptions, Menu::kSettings, "&Options", kNone, Step::kOptions},
    CommandInfo{Command::kStepSpecial, Menu::kSettings, "&Special Features", kNone, Step::kSpecial},
    CommandInfo{Command::kPreview, Menu::kMake, "&Preview", kNone, {}},
    CommandInfo{Command::kCreateScreensaver, Menu::kMake, "&Create Screensaver File", Key(kKeyF9), {}},
    CommandInfo{Command::kCreateSetup, Menu::kMake, "Create &Setup", kNone, {}},
    CommandInfo{Command::kCreateSetupCd, Menu::kToolbarOnly, "Create Setup CD", kNone, {}},
    CommandInfo{Command::kHelpTopics, Menu::kHelp, "&Help Topics...", Key(kKeyF1), {}},
    CommandInfo{Command::kAbout, Menu::kHelp, "&About...", kNone, {}},
};

}  // namespace

// The span points into the constant table, so it stays valid for the whole run.
std::span<const CommandInfo> AllCommands() { return kCommands; }

const CommandInfo& InfoOf(Command command) {
  for (const CommandInfo& info : kCommands) {
    if (info.command == command) return info;
  }
  return kCommands.front();  // unreachable: every Command has a row (tested)
}

// Searching instead of casting means a number without a row gives nothing. Ids count up from 1001,
// so 1005 gives kExit.
std::optional<Command> CommandFromId(int id) {
  for (const CommandInfo& info : kCommands) {
    if (static_cast<int>(info.command) == id) return info.command;
  }
  return std::nullopt;
}

std::string ShortcutText(Shortcut shortcut) {
  if (shortcut.key == 0) return {};
  std::string text = shortcut.ctrl ? "Ctrl+" : "";
  if (shortcut.key >= kKeyF1 && shortcut.key < kKeyF1 + 24) {
    text.append("F").append(std::to_string(shortcut.key - kKeyF1 + 1));
  } else {
    text += static_cast<char>(shortcut.key);
  }
  return text;
}

std::string MenuItemText(const CommandInfo& info) {
  std::string text(info.caption);
  const std::string shortcut = ShortcutText(info.shortcut);
  if (!shortcut.empty()) text.append("\t").append(shortcut);
  return text;
}

std::string PlainCaption(std::string_view caption) {
  std::string plain;
  for (size_t i = 0; i < caption.size(); ++i) {
    // "&&" stands for one "&"; a single "&" only marks the next letter.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  if (plain.ends_with("...")) plain.resize(plain.size() - 3);
  return plain;
}

std::string_view MenuCaption(Menu menu) {
  switch (menu) {
    case Menu::kFile: return "&File";
    case Menu::kContent: return "&Content";
    case Menu::kSettings: return "&Settings";
    case Menu::kMake: return "&Make";
    case Menu::kHelp: return "&Help";
    // Toolbar-only commands have no menu, so they get the empty caption below.
    case Menu::kToolbarOnly: break;
  }
  return {};
}

}  // namespace gd
