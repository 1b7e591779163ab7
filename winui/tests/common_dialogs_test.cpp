// The common dialogs' own parts: the filter string, the open dialog's answer
// split into paths, and the colour dialog's custom colours kept between uses
// (with the real dialog, driven through its own controls).
#include <windows.h>
#include <colordlg.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "winui/colour_font_dialogs.h"
#include "winui/file_dialogs.h"

namespace gd::win {
namespace {

using namespace std::string_literals;

TEST(FileDialogs, TheFilterStringEndsEachPartAndTheWholeWithANul) {
  struct Case {
    const char* name;
    std::vector<FileFilter> filters;
    std::wstring expected;
  };
  const Case cases[] = {
      {"none", {}, L"\0"s},
      {"one", {{"Projects", "*.gdk"}}, L"Projects\0*.gdk\0\0"s},
      {"two, several patterns, not ASCII",
       {{"Bilder (*.jpg, *.png)", "*.jpg;*.png"}, {"Alle Dateien f\xC3\xBCr mich", "*.*"}},
       L"Bilder (*.jpg, *.png)\0*.jpg;*.png\0Alle Dateien f\u00FCr mich\0*.*\0\0"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FilterString(c.filters), c.expected);
  }
}

TEST(FileDialogs, TheOpenDialogsAnswerBecomesFullPaths) {
  struct Case {
    const char* name;
    std::wstring answer;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"one file", L"C:\\Pictures\\sea.jpg\0\0"s, {"C:\\Pictures\\sea.jpg"}},
      {"one file in a buffer with nothing after it", L"C:\\a.jpg"s, {"C:\\a.jpg"}},
      {"several files", L"C:\\Pictures\0sea.jpg\0hills.png\0\0"s,
       {"C:\\Pictures\\sea.jpg", "C:\\Pictures\\hills.png"}},
      {"several files at a drive's root", L"D:\\\0a.jpg\0b.jpg\0\0"s, {"D:\\a.jpg", "D:\\b.jpg"}},
      {"a name with its own full path", L"C:\\Pictures\0sea.jpg\0E:\\Other\\x.jpg\0\0"s,
       {"C:\\Pictures\\sea.jpg", "E:\\Other\\x.jpg"}},
      {"a network folder", L"\\\\server\\share\0a.jpg\0b.jpg\0\0"s,
       {"\\\\server\\share\\a.jpg", "\\\\server\\share\\b.jpg"}},
      {"letters beyond ASCII", L"C:\\\u041C\u043E\u0440\u0435\0\u00E9t\u00E9.jpg\0\0"s,
       {"C:\\\xD0\x9C\xD0\xBE\xD1\x80\xD0\xB5\\\xC3\xA9t\xC3\xA9.jpg"}},
      // The rest of the large buffer is NULs: the list ends at the first double NUL.
      {"a trailing double NUL and more", L"C:\\P\0a.jpg\0\0stale\0\0\0\0"s, {"C:\\P\\a.jpg"}},
      {"nothing", L"\0\0"s, {}},
      {"empty", L""s, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SelectedPaths(c.answer), c.expected);
  }
}

// Acts as the user in the colour dialog: types a colour into its red, green and
// blue boxes, adds it to the custom colours, then presses OK or Cancel.
void DefineCustomColour(HWND dialog, COLORREF colour, int button) {
  SetDlgItemInt(dialog, COLOR_RED, GetRValue(colour), FALSE);
  SetDlgItemInt(dialog, COLOR_GREEN, GetGValue(colour), FALSE);
  SetDlgItemInt(dialog, COLOR_BLUE, GetBValue(colour), FALSE);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(COLOR_ADD, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, COLOR_ADD)));
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

// Acts as the user choosing the first custom colour box, then pressing OK.
void ChooseFirstCustomColour(HWND dialog) {
  RECT boxes{};
  GetWindowRect(GetDlgItem(dialog, COLOR_CUSTOM1), &boxes);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&boxes), 2);
  const LPARAM topLeftBox = MAKELPARAM(boxes.left + 4, boxes.top + 4);
  SendMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, topLeftBox);
  SendMessageW(dialog, WM_LBUTTONUP, 0, topLeftBox);
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

TEST(ColourPicker, CustomColoursStayFromOneUseToTheNext) {
  ColourPicker picker;
  const COLORREF defined = RGB(10, 20, 30);
  picker.onShown = [&](HWND dialog) { DefineCustomColour(dialog, defined, IDOK); };
  EXPECT_EQ(picker.Pick(nullptr, RGB(0, 0, 0)), std::optional<COLORREF>(defined));
  EXPECT_EQ(picker.Custom()[0], defined);

  // The next dialog shows it among its custom colours: choosing it returns it.
  picker.onShown = ChooseFirstCustomColour;
  EXPECT_EQ(picker.Pick(nullptr, RGB(255, 255, 255)), std::optional<COLORREF>(defined));

  // Cancelled: no colour, but a custom colour defined on the way is kept.
  const COLORREF redefined = RGB(200, 100, 50);
  picker.onShown = [&](HWND dialog) { DefineCustomColour(dialog, redefined, IDCANCEL); };
  EXPECT_FALSE(picker.Pick(nullptr, RGB(0, 0, 0)).has_value());
  EXPECT_EQ(picker.Custom()[0], redefined);
}

}  // namespace
}  // namespace gd::win
