// Wrappers adopting the controls of a dialog template: the wrapper takes the
// notifications it has a callback for, the dialog's own handlers the others,
// and the control stays the dialog's when the wrapper goes.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "winui/dialog.h"
#include "winui/list_box.h"
#include "winui/tests/test_dialogs.h"
#include "winui/tests/test_parent.h"
#include "winui/text_edit.h"
#include "winui/track_bar.h"

namespace gd::win {
namespace {

using testing::PressKey;

// Records the commands that reach the dialog's own handler.
class CommandsDialog : public Dialog {
 public:
  std::vector<std::pair<int, int>> commands;  // id, notification code

 protected:
  void OnCommand(int id, int code) override { commands.emplace_back(id, code); }
};

TEST(DialogItems, AWrapperTakesTheNoticesItHasACallbackForAndLeavesTheControlToTheDialog) {
  InitCommonControlClasses();
  CommandsDialog dialog;
  ASSERT_TRUE(dialog.CreateModeless(nullptr, IDD_TEST_TABS));
  const HWND listControl = dialog.Item(IDC_TEST_LIST);
  const std::pair<int, int> listChanged{IDC_TEST_LIST, LBN_SELCHANGE};
  {
    EXPECT_FALSE(ListBox().AttachDlgItem(dialog.Handle(), 9999));
    ListBox list;
    ASSERT_TRUE(list.AttachDlgItem(dialog.Handle(), IDC_TEST_LIST));
    EXPECT_EQ(list.Handle(), listControl);
    for (const char* name : {"Calm", "Storm", "Tide"}) list.AddItem(name);
    std::vector<int> selections;
    list.onSelectionChanged = [&](int index) { selections.push_back(index); };
    list.Select(0);
    PressKey(listControl, VK_DOWN);
    EXPECT_EQ(selections, (std::vector<int>{1}));

    // Without a callback the dialog hears of the change itself.
    TextEdit name;
    ASSERT_TRUE(name.AttachDlgItem(dialog.Handle(), IDC_TEST_NAME));
    name.SetText("Sea");
    int changes = 0;
    name.onChanged = [&] { ++changes; };
    SendMessageW(name.Handle(), EM_SETSEL, 3, 3);
    SendMessageW(name.Handle(), WM_CHAR, L's', 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(name.Text(), "Seas");

    // A bar adopted with its position reports only real moves.
    TrackBar speed;
    SendMessageW(dialog.Item(IDC_TEST_SPEED), TBM_SETRANGE, TRUE, MAKELPARAM(1, 10));
    SendMessageW(dialog.Item(IDC_TEST_SPEED), TBM_SETPOS, TRUE, 10);
    ASSERT_TRUE(speed.AttachDlgItem(dialog.Handle(), IDC_TEST_SPEED));
    std::vector<int> positions;
    speed.onPositionChanged = [&](int position) { positions.push_back(position); };
    for (UINT key : {VK_RIGHT, VK_LEFT}) PressKey(speed.Handle(), key);
    EXPECT_EQ(positions, (std::vector<int>{9}));
  }
  const std::vector<std::pair<int, int>> whileAttached = dialog.commands;
  EXPECT_EQ(std::count(whileAttached.begin(), whileAttached.end(), listChanged), 0);
  EXPECT_EQ(std::count(whileAttached.begin(), whileAttached.end(), std::pair<int, int>{IDC_TEST_NAME, EN_CHANGE}), 1);

  // The wrappers went; the controls are still the dialog's and tell it themselves.
  ASSERT_TRUE(IsWindow(listControl));
  EXPECT_EQ(SendMessageW(listControl, LB_GETCOUNT, 0, 0), 3);
  PressKey(listControl, VK_DOWN);
  EXPECT_EQ(std::count(dialog.commands.begin(), dialog.commands.end(), listChanged), 1);
}

}  // namespace
}  // namespace gd::win
