// The list view wrapper: items with texts, params and pictures, selection and
// check boxes reported through its callbacks with the item's index.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "winui/image_list.h"
#include "winui/list_view.h"
#include "winui/tests/test_parent.h"

namespace gd::win {
namespace {

using testing::Bounds;
using testing::PressKey;
using testing::TestParent;

// What the callbacks reported, in order, so that a test can check the sequence as well as the
// final state.
struct Events {
  std::vector<int> selections;
  std::vector<std::pair<int, bool>> checks;
};

// The callbacks append to the caller's record by reference, so a test can clear it between steps
// and see only the reports of the next one.
void Listen(ListView& list, Events& events) {
  list.onSelectionChanged = [&](int index) { events.selections.push_back(index); };
  list.onCheckChanged = [&](int index, bool checked) { events.checks.emplace_back(index, checked); };
}

void Fill(ListView& list, int count) {
  // The param is 100 + i rather than i, so a param mistaken for an index shows up: item 2 carries
  // 102.
  for (int i = 0; i < count; ++i) list.InsertItem(i, "item " + std::to_string(i), -1, 100 + i);
}

TEST(ListView, SelectionReportsTheIndexOfTheItemByProgramAndByKeys) {
  TestParent parent;
  ListView list;
  ListView::CreateArgs args;
  args.id = 10;
  args.bounds = Bounds(0, 0, 300, 200);
  ASSERT_TRUE(list.Create(parent.Handle(), args));
  list.AddColumn("Name", 200);
  Fill(list, 4);
  Events events;
  Listen(list, events);

  // Nothing was selected before, so there is no deselection to report, only the new index.
  list.Select(1);
  EXPECT_EQ(events.selections, (std::vector<int>{1}));
  // Another item: the old one goes first, then the new one comes.
  events.selections.clear();
  list.Select(3);
  // The -1 is the moment between the two items when none is selected.
  EXPECT_EQ(events.selections, (std::vector<int>{-1, 3}));
  EXPECT_EQ(list.SelectedIndex(), 3);
  events.selections.clear();
  PressKey(list.Handle(), VK_UP);
  // Without this stop, back() on an empty vector would be undefined. Only the last report is
  // compared, so the key may cause others before it.
  ASSERT_FALSE(events.selections.empty());
  EXPECT_EQ(events.selections.back(), 2);
  EXPECT_EQ(list.SelectedIndices(), (std::vector<int>{2}));
  EXPECT_EQ(list.ItemParam(2), 102);
}

TEST(ListView, CheckBoxesReportTicksButNotTheBoxesOfNewItems) {
  TestParent parent;
  ListView list;
  ListView::CreateArgs args;
  args.bounds = Bounds(0, 0, 300, 200);
  args.checkBoxes = true;
  args.columnHeaders = false;
  ASSERT_TRUE(list.Create(parent.Handle(), args));
  list.AddColumn("", 200);
  Events events;
  Listen(list, events);
  // The callbacks are attached before filling on purpose: a new item's box goes from no state to
  // unticked, which the control notifies as a state change, and that must not count as a tick.
  Fill(list, 3);
  EXPECT_TRUE(events.checks.empty());

  list.SetChecked(1, true);
  list.SetChecked(2, true);
  list.SetChecked(1, false);
  // Item 1 appears twice because unticking is reported as well, with false.
  EXPECT_EQ(events.checks, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {1, false}}));
  EXPECT_FALSE(list.IsChecked(0));
  EXPECT_FALSE(list.IsChecked(1));
  EXPECT_TRUE(list.IsChecked(2));
  // The space bar ticks the focused item, as a user does.
  list.Select(0);
  PressKey(list.Handle(), VK_SPACE);
  EXPECT_TRUE(list.IsChecked(0));
  ASSERT_FALSE(events.checks.empty());
  EXPECT_EQ(events.checks.back(), (std::pair<int, bool>{0, true}));
}

TEST(ListView, TextsTravelAsUtf8InEveryColumnAndAnyLength) {
  TestParent parent;
  ListView list;
  ListView::CreateArgs args;
  args.bounds = Bounds(0, 0, 300, 200);
  ASSERT_TRUE(list.Create(parent.Handle(), args));
  list.AddColumn("Name", 150);
  list.AddColumn("Size", 80);
  // The literals are split after some escapes because a hex escape takes in every hex digit that
  // follows, such as the b of the second text. The long text is 301 UTF-16 units, more than a
  // 260-character buffer holds, and ends in a three-byte character so that a cut would show.
  const std::vector<std::string> texts = {
      "plain", "\xC3\x9C" "berseek\xC3\xBC" "ste.jpg", "\xD0\x9C\xD0\xBE\xD1\x80\xD0\xB5.png",
      std::string(300, 'x') + "\xE2\x82\xAC", ""};
  for (size_t i = 0; i < texts.size(); ++i) {
    const int index = list.InsertItem(static_cast<int>(i), texts[i]);
    // The second column holds the texts in reverse order, so a mix-up of columns is noticed: row 0
    // pairs "plain" with the empty text, and row 1 pairs its name with the long text.
    list.SetItemText(index, 1, texts[texts.size() - 1 - i]);
  }
  ASSERT_EQ(list.Count(), static_cast<int>(texts.size()));
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(list.ItemText(static_cast<int>(i)), texts[i]);
    EXPECT_EQ(list.ItemText(static_cast<int>(i), 1), texts[texts.size() - 1 - i]);
  }
  list.DeleteItem(0);
  // The rows below a deleted one move up, so index 0 now names the former row 1.
  EXPECT_EQ(list.ItemText(0), texts[1]);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(ListView, IconViewShowsItsItemsWithTheirPictures) {
  TestParent parent;
  // Declared before the list, so it is destroyed after the control that draws from it.
  ImageList pictures(32, 32);
  ASSERT_EQ(pictures.Add(Bitmap32(32, 32, MakePixel(255, 0, 0))), 0);
  ASSERT_EQ(pictures.Add(Bitmap32(32, 32, MakePixel(0, 0, 255))), 1);
  ListView list;
  ListView::CreateArgs args;
  args.bounds = Bounds(0, 0, 300, 200);
  args.view = ListView::View::kIcons;
  ASSERT_TRUE(list.Create(parent.Handle(), args));
  list.SetImageList(pictures.Get(), ListView::View::kIcons);
  list.InsertItem(0, "red", 0);
  list.InsertItem(1, "blue", 1);
  // The view is kept in the type bits of the window style, so the mask separates it from the other
  // styles.
  EXPECT_EQ(GetWindowLongPtrW(list.Handle(), GWL_STYLE) & LVS_TYPEMASK, LVS_ICON);
  EXPECT_EQ(ListView_GetImageList(list.Handle(), LVSIL_NORMAL), pictures.Get());
  // The control itself is asked for the picture's index, not the wrapper, to prove that the value
  // arrived there.
  LVITEMW item{};
  item.mask = LVIF_IMAGE;
  item.iItem = 1;
  ASSERT_TRUE(ListView_GetItem(list.Handle(), &item));
  EXPECT_EQ(item.iImage, 1);
  list.SetView(ListView::View::kReport);
  EXPECT_EQ(GetWindowLongPtrW(list.Handle(), GWL_STYLE) & LVS_TYPEMASK, LVS_REPORT);
}

TEST(ListView, NotificationsWithoutACallbackStillReachTheParentsHandler) {
  // Records the code of each notification that gets as far as the parent's own handler.
  struct NotifiedParent : TestParent {
    std::vector<UINT> codes;
    LRESULT OnNotify(int, NMHDR& header) override {
      codes.push_back(header.code);
      return 0;
    }
  } parent;
  ListView list;
  ListView::CreateArgs args;
  args.bounds = Bounds(0, 0, 300, 200);
  ASSERT_TRUE(list.Create(parent.Handle(), args));
  list.AddColumn("Name", 150);
  Fill(list, 2);
  // Creating and filling the list may already have sent notifications; only the click below is to
  // be counted.
  parent.codes.clear();
  // A column click is not the wrapper's business.
  NMLISTVIEW click{};
  // The header names the list as the sender, and the message goes straight to the parent, just as
  // the control would send it for a real click.
  click.hdr = {list.Handle(), 0, static_cast<UINT>(LVN_COLUMNCLICK)};
  SendMessageW(parent.Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
  EXPECT_EQ(parent.codes, (std::vector<UINT>{static_cast<UINT>(LVN_COLUMNCLICK)}));
}

TEST(ListView, TheControlGoesWithItsWrapperAndAWrapperOutlivingItsParentIsHarmless) {
  TestParent parent;
  HWND control = nullptr;
  {
    ListView list;
    ListView::CreateArgs args;
    ASSERT_TRUE(list.Create(parent.Handle(), args));
    // The raw handle is kept because the wrapper is gone when it is checked.
    control = list.Handle();
  }
  EXPECT_FALSE(IsWindow(control));

  auto other = std::make_unique<TestParent>();
  ListView orphan;
  ListView::CreateArgs args;
  ASSERT_TRUE(orphan.Create(other->Handle(), args));
  // Destroying the parent destroys its child windows too, so the control goes while its wrapper
  // lives on. The wrapper's destructor then runs at the end of the test with no control left to
  // destroy.
  other.reset();
  EXPECT_FALSE(IsWindow(orphan.Handle()));
}

}  // namespace
}  // namespace gd::win
