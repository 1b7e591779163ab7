// The pages of a dialog's tab control: a click on a tab shows its page, the
// new page's controls showing before the old ones hide; the keyboard goes back
// to the tabs; rules leave out tabs and controls; the controls follow the rows
// of tabs; the texts stand on the tabs' body and edit boxes keep their colours.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "winui/dialog.h"
#include "winui/tab_pages.h"
#include "winui/tests/test_dialogs.h"
#include "winui/tests/test_parent.h"
#include "winui/window_hook.h"

namespace gd::win {
namespace {

using testing::Centre;
using testing::Click;

constexpr int kNamePage[] = {IDC_TEST_NAME_LABEL, IDC_TEST_NAME, IDC_TEST_LIST};
constexpr int kSoundPage[] = {IDC_TEST_LOOP, IDC_TEST_SPEED_GROUP, IDC_TEST_SPEED};

// The test dialog with its three pages, shown on the display.
class TabsDialog : public Dialog {
 public:
  TabsDialog() {
    InitCommonControlClasses();
    CreateModeless(nullptr, IDD_TEST_TABS);
    tabs.Attach(Handle(), IDC_TEST_TABS,
                {{"Name", {std::begin(kNamePage), std::end(kNamePage)}},
                 {"Sound", {std::begin(kSoundPage), std::end(kSoundPage)}},
                 {"Other", TabPages::IdRange(IDC_TEST_NOTE, IDC_TEST_NOTE)}});
  }
  bool Visible(int id) const { return IsWindowVisible(Item(id)) != FALSE; }
  int Top(int id) const { return ItemRect(id).top; }
  // Which of the three pages' controls show: exactly those of `page`.
  void ExpectShown(int page) const {
    for (int id : kNamePage) EXPECT_EQ(Visible(id), page == 0) << id;
    for (int id : kSoundPage) EXPECT_EQ(Visible(id), page == 1) << id;
    EXPECT_EQ(Visible(IDC_TEST_NOTE), page == 2);
  }
  RECT TabRect(int tab) const {
    RECT r{};
    TabCtrl_GetItemRect(Item(IDC_TEST_TABS), tab, &r);
    return r;
  }

  TabPages tabs;
};

TEST(TabPages, AClickOnATabShowsItsPageTheNewControlsBeforeTheOldOnesHide) {
  TabsDialog dialog;
  ShowWindow(dialog.Handle(), SW_SHOW);
  const HWND tabControl = dialog.Item(IDC_TEST_TABS);
  EXPECT_EQ(TabCtrl_GetItemCount(tabControl), 3);
  EXPECT_EQ(dialog.tabs.Selected(), 0);
  dialog.ExpectShown(0);

  // Every control of the first two pages tells when it shows or hides.
  std::vector<std::pair<int, bool>> changes;
  std::vector<std::unique_ptr<WindowHook>> hooks;
  for (int id : {IDC_TEST_NAME_LABEL, IDC_TEST_NAME, IDC_TEST_LIST, IDC_TEST_LOOP, IDC_TEST_SPEED_GROUP, IDC_TEST_SPEED}) {
    hooks.push_back(std::make_unique<WindowHook>());
    hooks.back()->Attach(dialog.Item(id), [&changes, id](UINT msg, WPARAM wp, LPARAM) {
      if (msg == WM_SHOWWINDOW) changes.emplace_back(id, wp != FALSE);
      return std::optional<LRESULT>{};
    });
  }
  std::vector<int> chosen;
  dialog.tabs.onSelected = [&](int page) { chosen.push_back(page); };
  Click(tabControl, Centre(dialog.TabRect(1)));
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  EXPECT_EQ(dialog.tabs.Selected(), 1);
  EXPECT_EQ(TabCtrl_GetCurSel(tabControl), 1);
  dialog.ExpectShown(1);
  ASSERT_EQ(changes.size(), 6u);
  const auto firstHidden = std::find_if(changes.begin(), changes.end(), [](const auto& c) { return !c.second; });
  EXPECT_EQ(firstHidden - changes.begin(), 3) << "the three new controls show first";

  // The program's own choice shows the page without reporting it.
  dialog.tabs.Select(2);
  dialog.ExpectShown(2);
  EXPECT_EQ(chosen.size(), 1u);
}

TEST(TabPages, TheKeyboardGoesBackToTheTabsWhenItsControlHides) {
  TabsDialog dialog;
  ShowWindow(dialog.Handle(), SW_SHOW);
  SetForegroundWindow(dialog.Handle());
  SetFocus(dialog.Item(IDC_TEST_NAME));
  ASSERT_EQ(GetFocus(), dialog.Item(IDC_TEST_NAME));
  dialog.tabs.Select(1);
  EXPECT_EQ(GetFocus(), dialog.Item(IDC_TEST_TABS));
  // A control that stays keeps the keyboard.
  SetFocus(dialog.Item(IDC_TEST_LOOP));
  dialog.tabs.HideControl(IDC_TEST_SPEED, true);
  EXPECT_EQ(GetFocus(), dialog.Item(IDC_TEST_LOOP));
}

TEST(TabPages, RulesLeaveOutTabsAndControls) {
  TabsDialog dialog;
  ShowWindow(dialog.Handle(), SW_SHOW);
  const HWND tabControl = dialog.Item(IDC_TEST_TABS);
  dialog.tabs.Select(1);
  dialog.tabs.HideControl(IDC_TEST_SPEED, true);
  EXPECT_TRUE(dialog.Visible(IDC_TEST_LOOP));
  EXPECT_FALSE(dialog.Visible(IDC_TEST_SPEED));
  // Hidden whatever page shows, until the rule lets it go.
  dialog.tabs.Select(0);
  dialog.tabs.Select(1);
  EXPECT_FALSE(dialog.Visible(IDC_TEST_SPEED));
  dialog.tabs.HideControl(IDC_TEST_SPEED, false);
  EXPECT_TRUE(dialog.Visible(IDC_TEST_SPEED));

  // The first page loses its tab: the others move up, the page shown stays.
  dialog.tabs.ShowTabs([](int page) { return page != 0; });
  EXPECT_EQ(TabCtrl_GetItemCount(tabControl), 2);
  EXPECT_EQ(dialog.tabs.PageOfTab(0), 1);
  EXPECT_EQ(dialog.tabs.PageOfTab(1), 2);
  EXPECT_EQ(dialog.tabs.PageOfTab(2), -1);
  EXPECT_EQ(dialog.tabs.Selected(), 1);
  EXPECT_EQ(TabCtrl_GetCurSel(tabControl), 0);
  dialog.ExpectShown(1);
  std::vector<int> chosen;
  dialog.tabs.onSelected = [&](int page) { chosen.push_back(page); };
  Click(tabControl, Centre(dialog.TabRect(1)));
  EXPECT_EQ(chosen, (std::vector<int>{2}));
  dialog.ExpectShown(2);
  // A page without a tab cannot be chosen; the one shown losing its tab shows none.
  dialog.tabs.Select(0);
  EXPECT_EQ(dialog.tabs.Selected(), -1);
  dialog.ExpectShown(-1);
  dialog.tabs.Select(2);
  dialog.tabs.ShowTabs([](int page) { return page == 1; });
  EXPECT_EQ(dialog.tabs.Selected(), -1);
  dialog.ExpectShown(-1);
  EXPECT_TRUE(IsWindowVisible(tabControl));
  // No tab left: the tab control goes too, and comes back with a tab.
  dialog.tabs.ShowTabs([](int) { return false; });
  EXPECT_FALSE(IsWindowVisible(tabControl));
  dialog.tabs.ShowTabs([](int page) { return page == 2; });
  EXPECT_TRUE(IsWindowVisible(tabControl));
}

TEST(TabPages, TheControlsFollowTheRowsOfTabs) {
  TabsDialog dialog;
  ShowWindow(dialog.Handle(), SW_SHOW);
  const HWND tabControl = dialog.Item(IDC_TEST_TABS);
  const auto top = [&](int id) { return dialog.Top(id); };
  const int listBelowLabel = top(IDC_TEST_LIST) - top(IDC_TEST_NAME_LABEL);
  dialog.tabs.KeepControlsBelowTabs(6);
  RECT margin{0, 6, 0, 0};
  MapDialogRect(dialog.Handle(), &margin);
  for (int width : {400, 90}) {
    SCOPED_TRACE(width);
    dialog.tabs.Fit(width, 300);
    RECT body{0, 0, width, 300};
    TabCtrl_AdjustRect(tabControl, FALSE, &body);
    // The highest control of all pages (the name box) stands the margin below the tabs.
    EXPECT_EQ(top(IDC_TEST_NAME), body.top + margin.top) << TabCtrl_GetRowCount(tabControl) << " rows";
    EXPECT_EQ(top(IDC_TEST_LIST) - top(IDC_TEST_NAME_LABEL), listBelowLabel);
  }
  // Narrow tabs wrap into more rows, and the controls went down with them.
  EXPECT_GT(TabCtrl_GetRowCount(tabControl), 1);
}

TEST(TabPages, TextsStandOnTheTabsBodyAndEditBoxesKeepTheirColours) {
  TabsDialog dialog;
  const HDC dc = GetDC(dialog.Handle());
  // Hidden, the body cannot be read yet: the dialog's face stands in.
  EXPECT_EQ(dialog.tabs.BodyColour(), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(dialog.tabs.StaticColour(dc, dialog.Item(IDC_TEST_NAME_LABEL)), GetSysColorBrush(COLOR_BTNFACE));
  ShowWindow(dialog.Handle(), SW_SHOW);
  SetBkMode(dc, OPAQUE);
  const HBRUSH body = dialog.tabs.StaticColour(dc, dialog.Item(IDC_TEST_NAME_LABEL));
  EXPECT_EQ(body, dialog.tabs.BodyBrush());
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  LOGBRUSH painted{};
  GetObjectW(body, sizeof painted, &painted);
  EXPECT_EQ(painted.lbColor, TabBodyColour(dialog.Item(IDC_TEST_TABS)));
  EXPECT_EQ(dialog.tabs.BodyColour(), painted.lbColor);
  EXPECT_EQ(dialog.tabs.StaticColour(dc, dialog.Item(IDC_TEST_NAME)), nullptr);
  // The dialog's own answers: its pages' texts stand on the body, a control
  // off the pages (the Close button) gets the dialog's usual colour.
  const auto answer = [&](int id) {
    return reinterpret_cast<HBRUSH>(
        SendMessageW(dialog.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(dialog.Item(id))));
  };
  EXPECT_EQ(answer(IDC_TEST_LOOP), body);
  EXPECT_NE(answer(IDCANCEL), body);
  ReleaseDC(dialog.Handle(), dc);
}

}  // namespace
}  // namespace gd::win
