/*
 * Checks the command table and the ways into it: by command, by number and by pressed key. InfoOf
 * gives the row that the caption, shortcut, step and menu are read from, and the look-ups must
 * agree with the rows AllCommands lists.
 */
#include "builder/ui/commands.h"

#include <gtest/gtest.h>

#include <set>

namespace gd {
namespace {

TEST(Commands, EveryCommandHasOneRowAndAUniqueId) {
  std::set<int> ids;
  for (const CommandInfo& info : AllCommands()) {
    // insert gives false in second when the number is already there, so two rows for one command
    // fail here.
    EXPECT_TRUE(ids.insert(static_cast<int>(info.command)).second) << info.caption;
    EXPECT_EQ(InfoOf(info.command).caption, info.caption);
    EXPECT_EQ(CommandFromId(static_cast<int>(info.command)), info.command);
  }
  // The numbers must run without a gap from kNewProject to kAbout: values 1 to 5 would need 5 - 1
  // + 1 = 5 rows. A new command without a row makes the two sides differ.
  EXPECT_EQ(ids.size(), static_cast<size_t>(Command::kAbout) - static_cast<size_t>(Command::kNewProject) + 1);
  EXPECT_EQ(CommandFromId(0), std::nullopt);
}

TEST(Commands, KeysReachTheirCommands) {
  struct Case {
    Shortcut pressed;
    std::optional<Command> command;
  };
  // Ctrl and the key must both match, so N alone and Ctrl+F9 find nothing. The empty shortcut must
  // not find a command that has no key, such as Save As.
  const Case cases[] = {
      {{true, 'N'}, Command::kNewProject},      {{true, 'O'}, Command::kOpenProject},
      {{true, 'S'}, Command::kSaveProject},     {{false, kKeyF9}, Command::kCreateScreensaver},
      {{false, kKeyF1}, Command::kHelpTopics},  {{false, 'N'}, std::nullopt},
      {{true, kKeyF9}, std::nullopt},           {{true, 'A'}, std::nullopt},
      {{false, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ShortcutText(c.pressed));
    EXPECT_EQ(CommandForKey(c.pressed), c.command);
  }
}

TEST(Commands, ShortcutTexts) {
  EXPECT_EQ(ShortcutText(InfoOf(Command::kNewProject).shortcut), "Ctrl+N");
  EXPECT_EQ(ShortcutText(InfoOf(Command::kCreateScreensaver).shortcut), "F9");
  EXPECT_EQ(ShortcutText(InfoOf(Command::kHelpTopics).shortcut), "F1");
  EXPECT_EQ(ShortcutText(InfoOf(Command::kSaveProjectAs).shortcut), "");
}

TEST(Commands, StepCommandsCarryTheirStepAndMenu) {
  struct Case {
    Command command;
    Step step;
    Menu menu;
  };
  const Case cases[] = {
      {Command::kStepMedia, Step::kMedia, Menu::kContent},
      {Command::kStepMusic, Step::kMusic, Menu::kContent},
      {Command::kStepBackground, Step::kBackground, Menu::kSettings},
      {Command::kStepInformation, Step::kInformation, Menu::kSettings},
      {Command::kStepOptions, Step::kOptions, Menu::kSettings},
      {Command::kStepSpecial, Step::kSpecial, Menu::kSettings},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InfoOf(c.command).step, c.step);
    EXPECT_EQ(InfoOf(c.command).menu, c.menu);
  }
  EXPECT_EQ(InfoOf(Command::kPreview).step, std::nullopt);
  // Wizard and Create Setup CD live on the toolbar only.
  EXPECT_EQ(InfoOf(Command::kWizard).menu, Menu::kToolbarOnly);
  EXPECT_EQ(InfoOf(Command::kCreateSetupCd).menu, Menu::kToolbarOnly);
}

}  // namespace
}  // namespace gd
