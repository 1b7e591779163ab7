// Track bar, number box, list box, tabs, progress bar and text boxes: each
// reports what the user did through its callback with the new value, and not
// what the program set itself (unless its header says so).
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "winui/dialog.h"
#include "winui/list_box.h"
#include "winui/progress_bar.h"
#include "winui/spin_edit.h"
#include "winui/tab_control.h"
#include "winui/tests/test_dialogs.h"
#include "winui/tests/test_parent.h"
#include "winui/text_edit.h"
#include "winui/track_bar.h"

namespace gd::win {
namespace {

using testing::Bounds;
using testing::Centre;
using testing::Click;
using testing::PressKey;
using testing::TestParent;

// Moves the thumb once from code and then by keys, with the callback attached in between, so that
// what it collects separates the two sources of change.
TEST(TrackBar, KeysMoveTheThumbWithinTheRangeAndReportThePosition) {
  TestParent parent;
  TrackBar bar;
  TrackBar::CreateArgs args;
  args.bounds = Bounds(0, 0, 200, 30);
  args.minimum = 1;
  args.maximum = 10;
  args.position = 9;
  ASSERT_TRUE(bar.Create(parent.Handle(), args));
  std::vector<int> positions;
  bar.onPositionChanged = [&](int position) { positions.push_back(position); };
  // The program's move is silent and sets where the keys start: Right goes from 8 to 9 and from 9
  // to 10, and Home goes to the minimum, 1.
  bar.SetPosition(8);
  EXPECT_TRUE(positions.empty());
  for (UINT key : {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_HOME}) PressKey(bar.Handle(), key);
  // The third press meets the end of the range: nothing moved, nothing to report.
  EXPECT_EQ(positions, (std::vector<int>{9, 10, 1}));
  EXPECT_EQ(bar.Position(), 1);
}

TEST(SpinEdit, ArrowsAndTypingChangeTheValueWithinTheRange) {
  TestParent parent;
  SpinEdit spin;
  SpinEdit::CreateArgs args;
  args.bounds = Bounds(0, 0, 80, 22);
  args.minimum = 0;
  args.maximum = 60;
  args.value = 59;
  ASSERT_TRUE(spin.Create(parent.Handle(), args));
  // The arrows are a window of their own beside the edit box, not inside it, so destroying the
  // edit box alone would not take them along.
  EXPECT_EQ(GetParent(spin.Arrows()), parent.Handle());
  std::vector<int> values;
  spin.onValueChanged = [&](int value) { values.push_back(value); };

  struct Case {
    const char* name;
    void (*act)(SpinEdit&);
    int expected;
  };
  // The cases share one control and run in this order, each from the value the last one left: 59
  // steps up to 60, 60 stays, and the typed texts then replace it. Empty text counts as 0 here,
  // which is also the minimum.
  const Case cases[] = {
      {"up arrow", [](SpinEdit& s) { PressKey(s.Handle(), VK_UP); }, 60},
      {"up arrow at the top", [](SpinEdit& s) { PressKey(s.Handle(), VK_UP); }, 60},
      {"typed", [](SpinEdit& s) { SetWindowTextW(s.Handle(), L"17"); }, 17},
      {"typed beyond the range", [](SpinEdit& s) { SetWindowTextW(s.Handle(), L"250"); }, 60},
      {"typed nothing", [](SpinEdit& s) { SetWindowTextW(s.Handle(), L""); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    values.clear();
    c.act(spin);
    EXPECT_EQ(spin.Value(), c.expected);
    // A step that leaves the value unchanged may report nothing, and a change may report more than
    // once, so only the last report has to match.
    if (!values.empty()) {
      EXPECT_EQ(values.back(), c.expected);
    }
  }
  values.clear();
  // A value set from code is held to the range as typed ones are, but without a report.
  spin.SetValue(-5);
  EXPECT_EQ(spin.Value(), 0);
  EXPECT_TRUE(values.empty());
  // The arrows pick up from the value shown.
  spin.SetValue(30);
  PressKey(spin.Handle(), VK_DOWN);
  // One step down from 30. Since the list was cleared and SetValue is silent, 29 has to be its
  // only entry.
  EXPECT_EQ(spin.Value(), 29);
  EXPECT_EQ(values, (std::vector<int>{29}));
}

TEST(SpinEdit, TheArrowsGoWithTheWrapper) {
  TestParent parent;
  HWND arrows = nullptr;
  {
    // The inner scope ends the wrapper while the parent still lives, so the arrows cannot have
    // gone merely because their parent was destroyed.
    SpinEdit spin;
    ASSERT_TRUE(spin.Create(parent.Handle(), SpinEdit::CreateArgs{}));
    arrows = spin.Arrows();
    ASSERT_TRUE(IsWindow(arrows));
  }
  EXPECT_FALSE(IsWindow(arrows));
}

TEST(ListBox, TheUsersSelectionIsReportedWithItsIndexInADialogToo) {
  // The same wrapper under a window and under a dialog: both parents route.
  TestParent window;
  // Adds nothing to Dialog, so passing the list's notifications on to the wrapper is the base
  // class's own work.
  struct PlainDialog : Dialog {} dialog;
  ASSERT_TRUE(dialog.CreateModeless(nullptr, IDD_TEST_DIALOG));
  for (HWND parent : {window.Handle(), dialog.Handle()}) {
    ListBox list;
    ListBox::CreateArgs args;
    args.bounds = Bounds(0, 0, 150, 100);
    ASSERT_TRUE(list.Create(parent, args));
    // Each item's number is the first byte of its name, so item 2 answers 'S'. The accented name
    // is UTF-8 and has to come back byte for byte.
    for (const char* name : {"Calm", "R\xC3\xA9veil", "Storm"}) list.AddItem(name, static_cast<LPARAM>(name[0]));
    std::vector<int> selections;
    list.onSelectionChanged = [&](int index) { selections.push_back(index); };
    // A silent selection that gives the keys a start: Down goes from 0 to 1, End to 2, the last of
    // three.
    list.Select(0);
    PressKey(list.Handle(), VK_DOWN);
    PressKey(list.Handle(), VK_END);
    EXPECT_EQ(selections, (std::vector<int>{1, 2}));
    EXPECT_EQ(list.ItemText(1), "R\xC3\xA9veil");
    EXPECT_EQ(list.ItemParam(2), 'S');
    EXPECT_EQ(list.Count(), 3);
  }
}

TEST(TabControl, AClickOnATabReportsItsIndexAndThePageLiesBelowTheTabs) {
  TestParent parent;
  TabControl tabs;
  TabControl::CreateArgs args;
  args.bounds = Bounds(10, 10, 400, 300);
  ASSERT_TRUE(tabs.Create(parent.Handle(), args));
  for (const char* name : {"Pictures", "Music", "Settings"}) tabs.AddTab(name);
  std::vector<int> selections;
  tabs.onSelectionChanged = [&](int index) { selections.push_back(index); };
  // The item rectangle is in the tab control's client coordinates, which is what Click expects.
  RECT third{};
  TabCtrl_GetItemRect(tabs.Handle(), 2, &third);
  Click(tabs.Handle(), Centre(third));
  EXPECT_EQ(selections, (std::vector<int>{2}));
  EXPECT_EQ(tabs.Selected(), 2);
  tabs.Select(0);
  EXPECT_EQ(selections.size(), 1u);
  const RECT page = tabs.PageRect();
  // The page rectangle is in the parent's coordinates, so the control's top, 10, is added to the
  // tab's bottom edge. The control covers 10 to 410 across and 10 to 310 down, and the page must
  // stay inside that.
  EXPECT_GT(page.top, 10 + third.bottom - 1);
  EXPECT_GE(page.left, 10);
  EXPECT_LE(page.right, 410);
  EXPECT_LE(page.bottom, 310);
}

TEST(ProgressBar, KeepsItsPositionWithinItsRange) {
  TestParent parent;
  ProgressBar bar;
  ProgressBar::CreateArgs args;
  args.maximum = 40;
  ASSERT_TRUE(bar.Create(parent.Handle(), args));
  // 99 lies beyond the maximum and is held at 40.
  for (const auto& [set, expected] : std::vector<std::pair<int, int>>{{10, 10}, {40, 40}, {99, 40}}) {
    bar.SetPosition(set);
    EXPECT_EQ(bar.Position(), expected);
  }
}

TEST(TextEdit, TextsTravelAsUtf8AndOnlyTheUsersChangesAreReported) {
  struct Case {
    const char* name;
    bool rich;
    bool multiLine;
    const wchar_t* className;
  };
  for (const Case c : {Case{"one line", false, false, L"Edit"}, Case{"lines", false, true, L"Edit"},
                       Case{"rich", true, true, L"RICHEDIT50W"}}) {
    SCOPED_TRACE(c.name);
    TestParent parent;
    TextEdit edit;
    TextEdit::CreateArgs args;
    args.bounds = Bounds(0, 0, 300, 100);
    args.rich = c.rich;
    args.multiLine = c.multiLine;
    ASSERT_TRUE(edit.Create(parent.Handle(), args));
    wchar_t className[64] = {};
    GetClassNameW(edit.Handle(), className, 64);
    // Window class names ignore case, so the comparison does too.
    EXPECT_EQ(_wcsicmp(className, c.className), 0) << className;
    EXPECT_EQ(edit.IsRich(), c.rich);
    int changes = 0;
    edit.onChanged = [&] { ++changes; };
    // The literal is split before the e because a hex escape takes every hex digit that follows,
    // and e is one.
    edit.SetText("Gr\xC3\xBC\xC3\x9F" "e");
    EXPECT_EQ(edit.Text(), "Gr\xC3\xBC\xC3\x9F" "e");
    edit.Append(" \xE2\x82\xAC");
    EXPECT_EQ(edit.Text(), "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC");
    // SetText and Append both hold settingText_ while the control sends EN_CHANGE, so neither
    // reaches onChanged.
    EXPECT_EQ(changes, 0);
    // Typing at the end, as the user does.
    SendMessageW(edit.Handle(), WM_CHAR, L'!', 1);
    // The typed character arrives with settingText_ cleared and is reported once. It lands after
    // the euro sign because Append left the caret at the end.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(edit.Text(), "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC!");
  }
}

TEST(TextEdit, TakesTextBeyondAnEditControlsDefaultLimit) {
  TestParent parent;
  for (bool rich : {false, true}) {
    SCOPED_TRACE(rich);
    TextEdit edit;
    TextEdit::CreateArgs args;
    args.multiLine = true;
    args.rich = rich;
    ASSERT_TRUE(edit.Create(parent.Handle(), args));
    const std::string line(99, 'a');
    // 400 lines of 99 letters and a line end make 40000 characters, past the 32K default. The
    // check is a lower bound because a line end may be counted as two characters.
    for (int i = 0; i < 400; ++i) edit.Append(line + "\n");
    EXPECT_GE(GetWindowTextLengthW(edit.Handle()), 40000);
  }
}

}  // namespace
}  // namespace gd::win
