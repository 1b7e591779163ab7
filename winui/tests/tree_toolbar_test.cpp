// The tree view and toolbar wrappers: selection with the item's own number,
// button clicks, drop-downs and tooltips, driven as a user drives them.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "winui/dc.h"
#include "winui/image_list.h"
#include "winui/toolbar.h"
#include "winui/tree_view.h"
#include "winui/tests/test_parent.h"

namespace gd::win {
namespace {

using testing::Bounds;
using testing::Centre;
using testing::Click;
using testing::PressKey;
using testing::TestParent;

// The callback is set after the inserts and the expanding, so the list holds the selections made
// below and nothing from the setup.
TEST(TreeView, SelectionReportsTheItemAndItsParam) {
  TestParent parent;
  TreeView tree;
  TreeView::CreateArgs args;
  args.bounds = Bounds(0, 0, 200, 300);
  ASSERT_TRUE(tree.Create(parent.Handle(), args));
  const HTREEITEM pictures = tree.InsertItem(TVI_ROOT, "Pictures", -1, -1, 1);
  // The two bytes C3 A4 are one letter in UTF-8. ItemText has to give the same bytes back after
  // the control has held the text as UTF-16.
  const HTREEITEM beach = tree.InsertItem(pictures, "Str\xC3\xA4nde", -1, -1, 11);
  const HTREEITEM hills = tree.InsertItem(pictures, "Hills", -1, -1, 12);
  // Down and Up walk the visible items, so the children have to be open.
  tree.Expand(pictures);
  std::vector<std::pair<HTREEITEM, LPARAM>> selected;
  tree.onSelectionChanged = [&](HTREEITEM item, LPARAM param) { selected.emplace_back(item, param); };

  // A selection made by the program is reported just like one made by keys: beach here, hills
  // after Down, beach again after Up, three reports in all.
  tree.Select(beach);
  PressKey(tree.Handle(), VK_DOWN);
  PressKey(tree.Handle(), VK_UP);
  const std::vector<std::pair<HTREEITEM, LPARAM>> expected = {{beach, 11}, {hills, 12}, {beach, 11}};
  EXPECT_EQ(selected, expected);
  EXPECT_EQ(tree.Selected(), beach);
  EXPECT_EQ(tree.ItemText(beach), "Str\xC3\xA4nde");
  EXPECT_EQ(tree.ItemParam(hills), 12);
  // Nested items count too: the parent and its two children make 3.
  EXPECT_EQ(tree.Count(), 3);
  tree.DeleteItem(hills);
  EXPECT_EQ(tree.Count(), 2);
}

// The bar every toolbar test starts from. Its positions are New 0, Open 1, the separator 2, Recent
// 3 and Preview 4, which matters wherever the keyboard steps through it. The parent and the images
// are declared before the toolbar, so they are destroyed after it.
struct ToolbarFixture : ::testing::Test {
  enum : int { kNew = 101, kOpen = 102, kRecent = 103, kPreview = 104 };
  TestParent parent;
  ImageList images{16, 16};
  Toolbar toolbar;
  std::vector<int> clicks;
  std::vector<std::pair<int, RECT>> dropDowns;

  void SetUp() override {
    // One image for each button, added in the order of the image indexes 0 to 3 used below.
    for (uint8_t shade : {40, 80, 120, 160}) images.Add(Bitmap32(16, 16, MakePixel(shade, shade, 0)));
    Toolbar::CreateArgs args;
    args.id = 7;
    args.images = images.Get();
    ASSERT_TRUE(toolbar.Create(parent.Handle(), args));
    toolbar.AddButton({kNew, 0, "New project"});
    toolbar.AddButton({kOpen, 1, "Open a project"});
    toolbar.AddSeparator();
    // The two flags after the tooltip are toggle and drop-down: Recent opens a menu, Preview stays
    // down.
    toolbar.AddButton({kRecent, 2, "Recent projects", false, true});
    toolbar.AddButton({kPreview, 3, "Preview", true});
    toolbar.AutoSize();
    toolbar.onClick = [this](int id) { clicks.push_back(id); };
    toolbar.onDropDown = [this](int id, const RECT& r) { dropDowns.emplace_back(id, r); };
  }
  // The click is sent, not posted, so its callbacks have run by the time this returns.
  void ClickButton(int id) { Click(toolbar.Handle(), Centre(toolbar.ButtonRect(id))); }
};

TEST_F(ToolbarFixture, AClickedButtonCallsOnClickWithItsIdAndADisabledOneDoesNot) {
  ClickButton(kOpen);
  ClickButton(kNew);
  toolbar.SetEnabled(kOpen, false);
  // This third click must leave no trace: the list below still has two entries.
  ClickButton(kOpen);
  EXPECT_EQ(clicks, (std::vector<int>{kOpen, kNew}));
  EXPECT_FALSE(toolbar.IsEnabled(kOpen));
  EXPECT_TRUE(toolbar.IsEnabled(kNew));
}

TEST_F(ToolbarFixture, TheKeyboardLightsEnabledButtonsOneByOneAndEnterPressesTheLitOne) {
  ShowWindow(parent.Handle(), SW_SHOW);
  SetForegroundWindow(parent.Handle());
  // Gives the keyboard a place to come from, so that its return can be checked after Enter and
  // Escape.
  const HWND before = CreateWindowExW(0, L"BUTTON", L"Before", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 100, 80, 24,
                                      parent.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  SetFocus(before);
  // With Recent disabled, two unusable places lie side by side, the separator at 2 and Recent at
  // 3. A single Right must get from Open at 1 to Preview at 4.
  toolbar.SetEnabled(kRecent, false);
  const auto key = [&](WPARAM k) { SendMessageW(toolbar.Handle(), WM_KEYDOWN, k, 1); };
  toolbar.TakeKeyboard();
  EXPECT_TRUE(toolbar.HasKeyboard());
  // The first button lights; Right passes over the separator and the disabled button; the ends hold.
  struct Step {
    WPARAM key;
    int lit;
  };
  EXPECT_EQ(toolbar.HotButton(), kNew);
  // By position the light goes 0, 1, 4, stays at 4, then 0, stays at 0, then 4 and back over 3 and
  // 2 to 1. That leaves Open lit for the Enter below.
  for (const Step& step : {Step{VK_RIGHT, kOpen}, Step{VK_RIGHT, kPreview}, Step{VK_RIGHT, kPreview},
                           Step{VK_HOME, kNew}, Step{VK_LEFT, kNew}, Step{VK_END, kPreview}, Step{VK_LEFT, kOpen}}) {
    key(step.key);
    EXPECT_EQ(toolbar.HotButton(), step.lit) << step.key;
  }
  // Enter presses the lit button and the keyboard goes back where it was.
  key(VK_RETURN);
  EXPECT_EQ(clicks, (std::vector<int>{kOpen}));
  EXPECT_EQ(GetFocus(), before);
  EXPECT_EQ(toolbar.HotButton(), -1);
  // Escape leaves without pressing anything.
  toolbar.TakeKeyboard();
  // Taking the keyboard lit New again, so a press by mistake would show up as a second click.
  key(VK_ESCAPE);
  EXPECT_EQ(GetFocus(), before);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ToolbarFixture, AToggleStaysDownUntilClickedAgain) {
  ClickButton(kPreview);
  EXPECT_TRUE(toolbar.IsChecked(kPreview));
  ClickButton(kPreview);
  EXPECT_FALSE(toolbar.IsChecked(kPreview));
  // Both clicks are reported, the one that lets the button up as well as the one that puts it
  // down.
  EXPECT_EQ(clicks, (std::vector<int>{kPreview, kPreview}));
}

TEST_F(ToolbarFixture, ADropDownButtonReportsItsScreenRectangleInsteadOfAClick) {
  ClickButton(kRecent);
  ASSERT_EQ(dropDowns.size(), 1u);
  EXPECT_EQ(dropDowns[0].first, kRecent);
  RECT expected = toolbar.ButtonRect(kRecent);
  // ButtonRect answers in the toolbar's client coordinates. A null target window means the screen,
  // and the 2 maps the rectangle as its two corner points.
  MapWindowPoints(toolbar.Handle(), nullptr, reinterpret_cast<POINT*>(&expected), 2);
  EXPECT_TRUE(EqualRect(&dropDowns[0].second, &expected));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ToolbarFixture, TheTooltipGetsEachButtonsText) {
  const auto tooltip = reinterpret_cast<HWND>(SendMessageW(toolbar.Handle(), TB_GETTOOLTIPS, 0, 0));
  ASSERT_NE(tooltip, nullptr);
  // What the tooltip asks the toolbar's parent when the pointer rests on a button.
  for (const auto& [id, text] : std::vector<std::pair<int, std::wstring>>{{kNew, L"New project"},
                                                                           {kRecent, L"Recent projects"}}) {
    // The request is built by hand, so the test needs no resting pointer. The id of the button
    // travels in idFrom.
    NMTTDISPINFOW request{};
    request.hdr = {tooltip, static_cast<UINT_PTR>(id), TTN_GETDISPINFOW};
    SendMessageW(parent.Handle(), WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&request));
    ASSERT_NE(request.lpszText, nullptr);
    EXPECT_EQ(std::wstring(request.lpszText), text);
  }
}

// A toolbar of one text button, as the builder's bar shows its Wizard button.
struct TextButtonBar {
  enum : int { kButton = 201 };
  Toolbar toolbar;

  // The font is set before the button is added, because adding a bold button measures its text at
  // once. The image list is only borrowed and must outlive the bar.
  TextButtonBar(HWND parent, HIMAGELIST images, bool bold, bool arrow = false) {
    Toolbar::CreateArgs args;
    args.images = images;
    args.textBesideImages = true;
    toolbar.Create(parent, args);
    toolbar.SetTextFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    Toolbar::Button button{kButton, 0, "Tip"};
    button.text = "Screensaver Wizard";
    button.bold = bold;
    button.arrowDropDown = arrow;
    toolbar.AddButton(button);
    toolbar.AutoSize();
  }
  int Width() const {
    const RECT r = toolbar.ButtonRect(kButton);
    return r.right - r.left;
  }
  // Dark pixels of the button as the toolbar paints it on a white ground.
  int InkPixels() const {
    const RECT r = toolbar.ButtonRect(kButton);
    // The picture reaches from the toolbar's origin to the button's far corner, so the button
    // lands at its own client coordinates. A row is therefore r.right pixels long: with 150, the
    // pixel at x 3, y 2 has index 303.
    DibSection picture(r.right, r.bottom);
    MemoryDc dc;
    SelectObjectScope select(dc.Get(), picture.Get());
    RECT all{0, 0, r.right, r.bottom};
    FillRect(dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Makes the control paint its client area into this picture, so the parent need not be on the
    // display.
    SendMessageW(toolbar.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Get()), PRF_CLIENT);
    // GDI may still hold drawing calls back; the pixels are complete only after the flush.
    GdiFlush();
    int ink = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        const uint32_t p = picture.Pixels()[y * r.right + x];
        // Dark means that the three channels sum to less than 288, an average under 96. Black text
        // counts; a mid grey of 128, with a sum of 384, does not.
        if (((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) < 3 * 96) ++ink;
      }
    }
    return ink;
  }
};

TEST(ToolbarText, ABoldButtonsTextIsHeavierAndItsButtonWiderThanTheRegularOnes) {
  TestParent parent;
  ImageList images{16, 16};
  images.Add(Bitmap32(16, 16, MakePixel(255, 255, 255)));  // no ink of its own
  const TextButtonBar regular(parent.Handle(), images.Get(), false);
  const TextButtonBar bold(parent.Handle(), images.Get(), true);
  const int regularInk = regular.InkPixels();
  ASSERT_GT(regularInk, 20) << "the text was not drawn";
  // At least a fifth more ink: 100 dark pixels in the regular text ask for more than 120 in the
  // bold one.
  EXPECT_GT(bold.InkPixels(), regularInk * 6 / 5);
  EXPECT_GT(bold.Width(), regular.Width());
  // The text is on the button: wider than a button of the image alone.
  EXPECT_GT(regular.Width(), 16 + 50);
}

TEST(ToolbarText, AnArrowDropDownClicksOnItsButtonAndOpensTheMenuOnItsArrow) {
  TestParent parent;
  ImageList images{16, 16};
  images.Add(Bitmap32(16, 16, MakePixel(0, 0, 255)));
  TextButtonBar bar(parent.Handle(), images.Get(), false, true);
  std::vector<int> clicks, dropDowns;
  bar.toolbar.onClick = [&](int id) { clicks.push_back(id); };
  bar.toolbar.onDropDown = [&](int id, const RECT&) { dropDowns.push_back(id); };
  const RECT r = bar.toolbar.ButtonRect(TextButtonBar::kButton);
  // Eight pixels from the left edge is on the button proper; four from the right edge, below, is
  // on the arrow.
  Click(bar.toolbar.Handle(), POINT{r.left + 8, (r.top + r.bottom) / 2});
  EXPECT_EQ(clicks, std::vector<int>{TextButtonBar::kButton});
  EXPECT_TRUE(dropDowns.empty());
  Click(bar.toolbar.Handle(), POINT{r.right - 4, (r.top + r.bottom) / 2});
  EXPECT_EQ(dropDowns, std::vector<int>{TextButtonBar::kButton});
  // Opening the menu added no click to the one from before.
  EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace gd::win
