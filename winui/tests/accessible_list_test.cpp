// An owner-drawn list's rows as accessibility clients see them through the
// system's own entry point (AccessibleObjectFromWindow): names, roles, which
// rows are selected, where they are on screen, and the row under a point.
#include "winui/accessible_list.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "win/com.h"
#include "winui/tests/test_parent.h"

namespace gd::win {
namespace {

const std::vector<std::wstring> kRows = {L"sea.jpg, C:\\Pictures, Harbour", L"pier.png, C:\\Pictures, (no title)",
                                         L"clip.mp4, D:\\Videos, Night"};

// Stands in for an owner-drawn list's window: accessibility requests get names from kRows by
// zero-based row, and whatever AnswerAccessibleRows leaves unanswered goes on to the list box.
LRESULT CALLBACK AnsweringList(HWND list, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
  if (msg == WM_GETOBJECT) {
    const AccessibleRows rows{[](size_t row) { return kRows.at(row); }};
    if (const std::optional<LRESULT> answer = AnswerAccessibleRows(list, wp, lp, rows)) return *answer;
  }
  return DefSubclassProc(list, msg, wp, lp);
}

// Child ids count from 1, while CHILDID_SELF (0) means the list itself; row 0 of kRows is
// therefore child 1.
VARIANT Child(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

// The caller owns the returned BSTR, so it is copied and then freed. A failure or a null name
// gives "(none)", which equals no row's name and so fails the comparison.
std::wstring NameOf(IAccessible* accessible, long id) {
  BSTR name = nullptr;
  if (accessible->get_accName(Child(id), &name) != S_OK || !name) return L"(none)";
  std::wstring text(name, SysStringLen(name));
  SysFreeString(name);
  return text;
}

class AccessibleListTest : public ::testing::Test {
 protected:
  AccessibleListTest() {
    // Several rows can be selected at once only because of LBS_EXTENDEDSEL; LB_SETSEL works on
    // multiple-selection lists alone.
    list_ = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_EXTENDEDSEL | LBS_NOTIFY,
                            10, 10, 300, 200, parent_.Handle(), reinterpret_cast<HMENU>(7), GetModuleHandleW(nullptr),
                            nullptr);
    // Without LBS_HASSTRINGS an owner-drawn list keeps the last argument as item data, not text.
    // The rows here hold 0, so the names can come only from the callback.
    for (size_t i = 0; i < kRows.size(); ++i) SendMessageW(list_, LB_ADDSTRING, 0, 0);
    // Three rows of 40 take 120 of the 200 pixels, so every row is in view and has a place on
    // screen to test.
    SendMessageW(list_, LB_SETITEMHEIGHT, 0, 40);
    SetWindowSubclass(list_, AnsweringList, 1, 0);
  }
  // After a test that destroyed the list itself, list_ is null and both calls merely fail.
  ~AccessibleListTest() override {
    RemoveWindowSubclass(list_, AnsweringList, 1);
    DestroyWindow(list_);
  }

  // Members are built before the constructor's body, so the parent exists when the list is
  // created, and com_ is destroyed last.
  ComScope com_;
  testing::TestParent parent_;
  HWND list_ = nullptr;
};

TEST_F(AccessibleListTest, EachRowHasItsNameAndTheListItsRowsAsItems) {
  ComPtr<IAccessible> accessible;
  // The system sends WM_GETOBJECT to the list, which reaches AnsweringList through the subclass.
  ASSERT_EQ(AccessibleObjectFromWindow(list_, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(accessible.Put())),
            S_OK);
  long count = 0;
  ASSERT_EQ(accessible->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, 3);
  for (long id = 1; id <= count; ++id) EXPECT_EQ(NameOf(accessible.Get(), id), kRows[id - 1]) << id;
  VARIANT role;
  ASSERT_EQ(accessible->get_accRole(Child(CHILDID_SELF), &role), S_OK);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_LIST);
  ASSERT_EQ(accessible->get_accRole(Child(2), &role), S_OK);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_LISTITEM);
  BSTR none = nullptr;
  EXPECT_EQ(accessible->get_accName(Child(4), &none), E_INVALIDARG) << "past the last row";
}

TEST_F(AccessibleListTest, SelectedRowsPlacesAndTheRowUnderAPoint) {
  // Rows 0 and 2 are children 1 and 3, hence true, false, true below.
  SendMessageW(list_, LB_SETSEL, TRUE, 0);
  SendMessageW(list_, LB_SETSEL, TRUE, 2);
  ComPtr<IAccessible> accessible;
  ASSERT_EQ(AccessibleObjectFromWindow(list_, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(accessible.Put())),
            S_OK);
  std::vector<bool> selected;
  for (long id = 1; id <= 3; ++id) {
    VARIANT state;
    ASSERT_EQ(accessible->get_accState(Child(id), &state), S_OK);
    selected.push_back((state.lVal & STATE_SYSTEM_SELECTED) != 0);
  }
  EXPECT_EQ(selected, (std::vector<bool>{true, false, true}));
  // The second row's place on screen, and the row found at its middle.
  long left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(accessible->accLocation(&left, &top, &width, &height, Child(2)), S_OK);
  RECT row{};
  // LB_GETITEMRECT takes the zero-based row, so 1 is child 2, and answers in the list's client
  // coordinates. accLocation gives screen coordinates with a width and height, so the rectangle is
  // mapped and its sides subtracted before comparing.
  SendMessageW(list_, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  MapWindowPoints(list_, nullptr, reinterpret_cast<POINT*>(&row), 2);
  EXPECT_EQ(std::vector<long>({left, top, width, height}),
            std::vector<long>({row.left, row.top, row.right - row.left, row.bottom - row.top}));
  VARIANT hit;
  // The middle lies 20 pixels below the row's top, well away from the neighbouring rows.
  ASSERT_EQ(accessible->accHitTest(left + width / 2, top + height / 2, &hit), S_OK);
  EXPECT_EQ(hit.lVal, 2);
  VARIANT next;
  ASSERT_EQ(accessible->accNavigate(NAVDIR_NEXT, Child(2), &next), S_OK);
  EXPECT_EQ(next.lVal, 3);
  // The last row has no next one, which is S_FALSE rather than an error.
  EXPECT_EQ(accessible->accNavigate(NAVDIR_NEXT, Child(3), &next), S_FALSE);
}

TEST_F(AccessibleListTest, AClientHoldingTheObjectAfterTheListWentIsToldSo) {
  ComPtr<IAccessible> accessible;
  ASSERT_EQ(AccessibleObjectFromWindow(list_, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(accessible.Put())),
            S_OK);
  // The client's reference keeps the object alive after its window is gone, so the object must
  // notice this by itself and report it instead of counting rows.
  RemoveWindowSubclass(list_, AnsweringList, 1);
  DestroyWindow(list_);
  long count = 0;
  EXPECT_EQ(accessible->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
  // Keeps the fixture's destructor from using the handle of a destroyed window.
  list_ = nullptr;
}

}  // namespace
}  // namespace gd::win
