// The menu bar and the shortcut table as the main window gets them: each key
// stroke reaches its command through the system's own accelerator translation,
// and each command stands in its menu with its shortcut's text.
#include "builder/ui/frame/menus_and_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "builder/ui/commands.h"
#include "package/utf8_text.h"

namespace gd {
namespace {

std::optional<int> lastCommand;

LRESULT CALLBACK RecordCommands(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COMMAND) lastCommand = LOWORD(wp);
  return DefWindowProcW(window, msg, wp, lp);
}

class ShortcutWindow : public ::testing::Test {
 protected:
  ShortcutWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = RecordCommands;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"GdShortcutTest";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, L"GdShortcutTest", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  }
  ~ShortcutWindow() override { DestroyWindow(window_); }

  // The command a key pressed with or without Ctrl reaches, if any.
  std::optional<int> Press(bool ctrl, WPARAM key) {
    BYTE keys[256] = {};
    if (ctrl) keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
    SetKeyboardState(keys);
    lastCommand.reset();
    MSG msg{window_, WM_KEYDOWN, key, 1, 0, {}};
    const bool translated = TranslateAcceleratorW(window_, table_.get(), &msg) != 0;
    BYTE none[256] = {};
    SetKeyboardState(none);
    EXPECT_EQ(translated, lastCommand.has_value());
    return lastCommand;
  }

  HWND window_ = nullptr;
  AcceleratorTable table_ = CreateShortcutTable();
};

TEST_F(ShortcutWindow, KeysReachTheirCommands) {
  ASSERT_NE(window_, nullptr);
  ASSERT_TRUE(table_);
  struct Case {
    bool ctrl;
    WPARAM key;
    std::optional<Command> command;
  };
  const Case cases[] = {
      {true, 'N', Command::kNewProject},     {true, 'O', Command::kOpenProject},
      {true, 'S', Command::kSaveProject},    {false, VK_F9, Command::kCreateScreensaver},
      {true, 'Z', Command::kUndo},           {true, 'Y', Command::kRedo},
      {false, VK_F1, Command::kHelpTopics},  {false, 'N', std::nullopt},
      {true, VK_F9, std::nullopt},           {true, 'A', std::nullopt},
      {false, 'S', std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.ctrl ? "Ctrl+" : "") + std::to_string(c.key));
    const std::optional<int> reached = Press(c.ctrl, c.key);
    if (c.command) {
      EXPECT_EQ(reached, static_cast<int>(*c.command));
    } else {
      EXPECT_EQ(reached, std::nullopt);
    }
  }
}

TEST(MenuBar, EveryCommandStandsInItsMenuWithItsShortcut) {
  for (const bool withSetupCd : {false, true}) {
    SCOPED_TRACE(withSetupCd ? "with a CD writer" : "without a CD writer");
    HMENU bar = CreateMenuBar(withSetupCd);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(std::size(kMenuBar)));
    size_t found = 0;
    for (int m = 0; m < GetMenuItemCount(bar); ++m) {
      wchar_t caption[64] = {};
      GetMenuStringW(bar, m, caption, 64, MF_BYPOSITION);
      EXPECT_EQ(Utf8FromWide(caption), MenuCaption(kMenuBar[m]));
      HMENU popup = GetSubMenu(bar, m);
      ASSERT_NE(popup, nullptr);
      for (const CommandInfo& info : AllCommands()) {
        wchar_t text[128] = {};
        const bool here = GetMenuStringW(popup, static_cast<UINT>(info.command), text, 128, MF_BYCOMMAND) > 0;
        const bool offered = info.command != Command::kCreateSetupCd || withSetupCd;
        EXPECT_EQ(here, info.menu == kMenuBar[m] && offered) << info.caption;
        if (!here) continue;
        EXPECT_EQ(Utf8FromWide(text), MenuItemText(info));
        ++found;
      }
    }
    EXPECT_EQ(found, AllCommands().size() - (withSetupCd ? 0 : 1));
    DestroyMenu(bar);
  }
}

}  // namespace
}  // namespace gd

namespace gd {
namespace {

std::pair<std::string, bool> EntryOf(HMENU bar, Command command) {
  wchar_t text[128] = {};
  GetMenuStringW(bar, static_cast<UINT>(command), text, 128, MF_BYCOMMAND);
  const UINT state = GetMenuState(bar, static_cast<UINT>(command), MF_BYCOMMAND);
  return {Utf8FromWide(text), (state & MF_GRAYED) == 0};
}

TEST(UndoMenuEntries, NameTheChangeAndAreGrayedWithoutOne) {
  HMENU bar = CreateMenuBar(false);
  ShowUndoState(bar, "Remove 12 Items", "");
  EXPECT_EQ(EntryOf(bar, Command::kUndo), std::make_pair(std::string("&Undo Remove 12 Items\tCtrl+Z"), true));
  EXPECT_EQ(EntryOf(bar, Command::kRedo), std::make_pair(std::string("&Redo\tCtrl+Y"), false));
  // The next opening shows the history as it is then.
  ShowUndoState(bar, "", "Add 1 Item");
  EXPECT_EQ(EntryOf(bar, Command::kUndo), std::make_pair(std::string("&Undo\tCtrl+Z"), false));
  EXPECT_EQ(EntryOf(bar, Command::kRedo), std::make_pair(std::string("&Redo Add 1 Item\tCtrl+Y"), true));
  // A menu without the entries is left as it is.
  HMENU other = CreatePopupMenu();
  AppendMenuW(other, MF_STRING, 1, L"Other");
  ShowUndoState(other, "Remove 1 Item", "");
  EXPECT_EQ(GetMenuItemCount(other), 1);
  DestroyMenu(other);
  DestroyMenu(bar);
}

}  // namespace
}  // namespace gd
