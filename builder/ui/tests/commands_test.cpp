/*
 * Checks the command table and the texts derived from it: ids, shortcuts, menu captions and the
 * plain captions without menu markup. The table is reached in two ways, by walking AllCommands and
 * by looking up one command with InfoOf, and the first test holds the two together. The later
 * tests compare chosen rows with literal texts, so a changed caption or shortcut has to be changed
 * here as well.
 */
#include "builder/ui/commands.h"

#include <gtest/gtest.h>

#include <set>

namespace gd {
namespace {

TEST(Commands, EveryCommandHasOneRowAndAUniqueId) {
  std::set<int> ids;
  for (const CommandInfo& info : AllCommands()) {
    // insert reports false for an id already in the set, which names the row that repeats it.
    EXPECT_TRUE(ids.insert(static_cast<int>(info.command)).second) << info.caption;
    EXPECT_EQ(InfoOf(info.command).caption, info.caption);
    EXPECT_EQ(CommandFromId(static_cast<int>(info.command)), info.command);
  }
  // The ids must run without a gap from kNewProject to kRedo. A command added to the enum between
  // them without a row in the table makes the set one too small.
  EXPECT_EQ(ids.size(), static_cast<size_t>(Command::kRedo) - static_cast<size_t>(Command::kNewProject) + 1);
  EXPECT_EQ(CommandFromId(0), std::nullopt);
}

// An empty change name leaves just the verb, with no trailing space before the tab. An "&" in the
// name is doubled, since a menu would take a single one as the mark of an access key.
TEST(Commands, UndoAndRedoNameTheChangeTheyWouldTakeBack) {
  EXPECT_EQ(UndoRedoMenuText(Command::kUndo, "Remove 12 Items"), "&Undo Remove 12 Items\tCtrl+Z");
  EXPECT_EQ(UndoRedoMenuText(Command::kRedo, "Move 1 Item"), "&Redo Move 1 Item\tCtrl+Y");
  EXPECT_EQ(UndoRedoMenuText(Command::kUndo, ""), "&Undo\tCtrl+Z");
  EXPECT_EQ(UndoRedoMenuText(Command::kUndo, "Add Salt & Pepper"), "&Undo Add Salt && Pepper\tCtrl+Z");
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
      {Command::kStepCreate, Step::kCreate, Menu::kMake},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InfoOf(c.command).step, c.step);
    EXPECT_EQ(InfoOf(c.command).menu, c.menu);
  }
  // A command that belongs to no step has an empty optional here, not the first step.
  EXPECT_EQ(InfoOf(Command::kPreview).step, std::nullopt);
  // Every command has a menu entry: the Wizard beside New Project, Create Setup CD with the other builds.
  EXPECT_EQ(InfoOf(Command::kWizard).menu, Menu::kFile);
  EXPECT_EQ(InfoOf(Command::kCreateSetupCd).menu, Menu::kMake);
}

}  // namespace
}  // namespace gd

namespace gd {
namespace {

TEST(Commands, MenuItemsShowTheirShortcutAfterATab) {
  struct Case {
    Command command;
    std::string_view text;
  };
  const Case cases[] = {
      {Command::kNewProject, "&New Project\tCtrl+N"},
      {Command::kSaveProjectAs, "Save Project &As..."},
      {Command::kCreateScreensaver, "&Create Screensaver File\tF9"},
      {Command::kHelpTopics, "&Help Topics...\tF1"},
  };
  for (const Case& c : cases) EXPECT_EQ(MenuItemText(InfoOf(c.command)), c.text);
}

// A single "&" is dropped, a doubled one becomes one, and one at the very end stays because no
// letter follows it.
TEST(Commands, PlainCaptionsLoseTheAccessKeyMarkerAndTheEllipsis) {
  struct Case {
    std::string_view caption;
    std::string_view plain;
  };
  const Case cases[] = {
      {"&Open Project...", "Open Project"},
      {"Screensaver &Wizard...", "Screensaver Wizard"},
      {"M&usic", "Music"},
      {"Salt && Pepper", "Salt & Pepper"},
      {"Create Setup CD", "Create Setup CD"},
      {"Trailing &", "Trailing &"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlainCaption(c.caption), c.plain) << c.caption;
}

}  // namespace
}  // namespace gd
