// The base dispatch turns messages into handler calls with the message's
// arguments unpacked, answers with what the handler says, and gives what a
// window does not handle to the system's default handling.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "winui/dialog.h"
#include "winui/tests/test_dialogs.h"
#include "winui/window.h"

namespace gd::win {
namespace {

// Sent from inside OnClose to nest one message in another. Values from WM_APP up are left to
// applications, so no system message can be mistaken for it.
constexpr UINT kInner = WM_APP + 10;
constexpr COLORREF kPainted = RGB(10, 200, 30);

// Writes down each handler call as "Name arg arg ...".
class RecordingWindow : public Window {
 public:
  // Returns false when the window cannot be created. The style is a parameter because the painting
  // test needs a window without a frame.
  bool Open(DWORD style = WS_OVERLAPPEDWINDOW) {
    return Create(L"GdRecordingWindow", 0, style, L"Recording", 10, 10, 300, 200, nullptr);
  }
  std::vector<std::string> calls;
  // When set, OnClose stops short of the base handler and the window stays open.
  bool keepOpenOnClose = false;
  bool sendInnerOnClose = false;
  bool throwOnPaint = false;
  int inner = 0;

 protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override {
    // Counted apart from calls and answered before the base dispatch, so the nested message leaves
    // no entry among the recorded handlers.
    if (msg == kInner) {
      ++inner;
      return 0;
    }
    return Window::WndProc(msg, wp, lp);
  }
  void Record(const std::string& call) { calls.push_back(call); }
  void OnSize(UINT type, int w, int h) override {
    Record("Size " + std::to_string(type) + " " + std::to_string(w) + " " + std::to_string(h));
  }
  void OnCommand(int id, int code, HWND control) override {
    // The handle is written as a number, so a command without a control ends in 0.
    Record("Command " + std::to_string(id) + " " + std::to_string(code) + " " +
           std::to_string(reinterpret_cast<INT_PTR>(control)));
  }
  LRESULT OnNotify(int id, NMHDR& header) override {
    // Common control codes are negative numbers kept in an unsigned field. The cast writes
    // LVN_ITEMCHANGED as -101, and the tests cast the same way.
    Record("Notify " + std::to_string(id) + " " + std::to_string(static_cast<int>(header.code)));
    // Any value other than the usual 0 will do, so that the handler's answer can be told from a
    // default one.
    return 77;
  }
  void OnTimer(UINT_PTR id) override { Record("Timer " + std::to_string(id)); }
  void OnKeyDown(UINT key) override { Record("KeyDown " + std::to_string(key)); }
  void OnLButtonDown(POINT at, UINT keys) override {
    Record("LButtonDown " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(keys));
  }
  void OnContextMenu(HWND, POINT at) override {
    Record("ContextMenu " + std::to_string(at.x) + " " + std::to_string(at.y));
  }
  bool OnSetCursor(HWND, int hitTest, UINT mouseMsg) override {
    Record("SetCursor " + std::to_string(hitTest) + " " + std::to_string(mouseMsg));
    // True means the cursor is dealt with. The sender sees it as the answer TRUE.
    return true;
  }
  void OnDpiChanged(UINT dpi, const RECT& suggested) override {
    Record("DpiChanged " + std::to_string(dpi) + " " + std::to_string(suggested.right - suggested.left));
  }
  void OnPaint(HDC dc, const PAINTSTRUCT& paint) override {
    // Thrown before anything is recorded or drawn, while the paint is under way.
    if (throwOnPaint) throw std::runtime_error("paint failed");
    Record("Paint " + std::to_string(paint.rcPaint.right) + " " + std::to_string(paint.rcPaint.bottom));
    GdiObject<HBRUSH> brush(CreateSolidBrush(kPainted));
    FillRect(dc, &paint.rcPaint, brush.Get());
  }
  void OnClose() override {
    Record("Close");
    // Comes before the base handler on purpose: by the time Window::OnClose asks for the default
    // handling, another message has been dispatched, and WM_CLOSE must still be the one it applies
    // to.
    if (sendInnerOnClose) SendMessageW(Handle(), kInner, 0, 0);
    if (!keepOpenOnClose) Window::OnClose();
  }
};

TEST(WindowHandlers, EachMessageReachesItsHandlerWithItsArgumentsAndAnswer) {
  RecordingWindow window;
  ASSERT_TRUE(window.Open());
  const HWND hwnd = window.Handle();
  NMHDR header{hwnd, 42, static_cast<UINT>(LVN_ITEMCHANGED)};
  // 300 units wide at 96 DPI become 450 at 144, and this width is what OnDpiChanged writes down.
  RECT suggested{0, 0, 450, 300};
  struct Case {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    LRESULT answer;
    std::string call;
  };
  const Case cases[] = {
      {WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 80), 0, "Size 0 120 80"},
      // A menu command has no control; the high word is the code.
      {WM_COMMAND, MAKEWPARAM(1001, 1), 0, 0, "Command 1001 1 0"},
      {WM_NOTIFY, 42, reinterpret_cast<LPARAM>(&header), 77,
       "Notify 42 " + std::to_string(static_cast<int>(LVN_ITEMCHANGED))},
      {WM_TIMER, 5, 0, 0, "Timer 5"},
      {WM_KEYDOWN, VK_ESCAPE, 0, 0, "KeyDown 27"},
      // Coordinates are signed: a drag can go left of and above the window.
      {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, -7), 0, "LButtonDown -5 -7 1"},
      {WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1), 0, "ContextMenu -1 -1"},
      {WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), TRUE,
       "SetCursor 1 512"},
      {WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested), 0, "DpiChanged 144 450"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // With the list emptied before each send, the comparison proves that one message led to
    // exactly one handler call.
    window.calls.clear();
    EXPECT_EQ(SendMessageW(hwnd, c.msg, c.wp, c.lp), c.answer);
    EXPECT_EQ(window.calls, std::vector<std::string>{c.call});
  }
}

TEST(WindowHandlers, HandlersNotOverriddenGiveTheDefaultAnswer) {
  RecordingWindow window;
  ASSERT_TRUE(window.Open());
  // OnSysCommand is not overridden: the default turns SC_CLOSE into WM_CLOSE.
  SendMessageW(window.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  // The list is not cleared after Open, so this also requires that creating the hidden window
  // recorded nothing. The handle is null afterwards because the base OnClose destroyed the window.
  EXPECT_EQ(window.calls, std::vector<std::string>{"Close"});
  EXPECT_EQ(window.Handle(), nullptr);
}

TEST(WindowHandlers, TheDefaultHandlingIsTheOuterMessagesAfterANestedOne) {
  for (bool keepOpen : {false, true}) {
    SCOPED_TRACE(keepOpen);
    RecordingWindow window;
    ASSERT_TRUE(window.Open());
    window.sendInnerOnClose = true;
    window.keepOpenOnClose = keepOpen;
    // Copied now because the wrapper's own handle is null once the window is destroyed, while
    // IsWindow still needs the old value.
    const HWND hwnd = window.Handle();
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(window.inner, 1);
    // WM_CLOSE's default destroys the window; the inner message's would not.
    EXPECT_EQ(IsWindow(hwnd) != FALSE, keepOpen);
  }
}

TEST(WindowHandlers, PaintAndPrintClientDrawTheSamePicture) {
  RecordingWindow window;
  // A popup without a frame or caption has a client area as large as the window, so 40 by 30 below
  // is also the size of the painted area.
  ASSERT_TRUE(window.Open(WS_POPUP));
  SetWindowPos(window.Handle(), nullptr, 0, 0, 40, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made to match the screen, not the memory context: a new memory context holds a monochrome
  // bitmap, and a match for that could not show the colour.
  GdiObject<HBITMAP> picture(CreateCompatibleBitmap(screen, 40, 30));
  ReleaseDC(nullptr, screen);
  {
    // The inner block ends the selection before DeleteDC, and before the bitmap is deleted, which
    // must not happen while a context holds it.
    SelectObjectScope select(dc, picture.Get());
    window.calls.clear();
    SendMessageW(window.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    EXPECT_EQ(window.calls, std::vector<std::string>{"Paint 40 30"});
    // The last pixel of a 40 by 30 picture, so the fill reached the far corner.
    EXPECT_EQ(GetPixel(dc, 39, 29), kPainted);
  }
  DeleteDC(dc);

  // A hidden window gets no WM_PAINT. Showing it without activation leaves the focus where it was.
  ShowWindow(window.Handle(), SW_SHOWNOACTIVATE);
  // Showing the window may itself have called handlers. After this, UpdateWindow sends WM_PAINT
  // directly, with no message loop needed.
  window.calls.clear();
  InvalidateRect(window.Handle(), nullptr, FALSE);
  UpdateWindow(window.Handle());
  EXPECT_EQ(window.calls, std::vector<std::string>{"Paint 40 30"});
  // Nothing is left to repaint. An area still marked invalid would make WM_PAINT come again and
  // again.
  EXPECT_FALSE(GetUpdateRect(window.Handle(), nullptr, FALSE));
}

TEST(WindowHandlers, AThrowingPaintHandlerStillEndsThePaint) {
  RecordingWindow window;
  ASSERT_TRUE(window.Open());
  window.throwOnPaint = true;
  ShowWindow(window.Handle(), SW_SHOWNOACTIVATE);
  InvalidateRect(window.Handle(), nullptr, FALSE);
  // WM_PAINT is sent within this call, so the handler throws inside it and the dispatch has to
  // stop the exception before it gets back here.
  EXPECT_NO_THROW(UpdateWindow(window.Handle()));
  EXPECT_FALSE(GetUpdateRect(window.Handle(), nullptr, FALSE));
}

class RecordingDialog : public Dialog {
 public:
  std::vector<std::string> calls;
  // When false, OnTimer still records its call but then asks for the default handling, which makes
  // the message count as not handled.
  bool handleTimer = true;

 protected:
  LRESULT OnNotify(int id, NMHDR& header) override {
    calls.push_back("Notify " + std::to_string(id) + " " + std::to_string(static_cast<int>(header.code)));
    return 55;
  }
  void OnTimer(UINT_PTR id) override {
    calls.push_back("Timer " + std::to_string(id));
    if (!handleTimer) DefaultHandling();
  }
  HBRUSH OnCtlColorStatic(HDC, HWND control) override {
    calls.push_back("CtlColorStatic " + std::to_string(GetDlgCtrlID(control)));
    // A stock brush belongs to the system, so it can be handed out without anyone having to delete
    // it.
    return static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  }
};

TEST(DialogHandlers, AnswersGoThroughTheDialogResultAndUnhandledMessagesToTheManager) {
  RecordingDialog dialog;
  ASSERT_TRUE(dialog.CreateModeless(nullptr, IDD_TEST_DIALOG));
  const HWND hwnd = dialog.Handle();
  NMHDR header{hwnd, 9, static_cast<UINT>(TVN_SELCHANGEDW)};
  // A dialog procedure answers TRUE and leaves the real answer in DWLP_MSGRESULT,
  // which SendMessage returns.
  EXPECT_EQ(SendMessageW(hwnd, WM_NOTIFY, 9, reinterpret_cast<LPARAM>(&header)), 55);
  // Guards back(), which is undefined on an empty list. Only the last entry is compared, so calls
  // made while the dialog was being created do not matter.
  ASSERT_FALSE(dialog.calls.empty());
  EXPECT_EQ(dialog.calls.back(), "Notify 9 " + std::to_string(static_cast<int>(TVN_SELCHANGEDW)));

  struct Case {
    bool handle;
    LRESULT procedureAnswer;
  };
  for (const Case c : {Case{true, TRUE}, Case{false, FALSE}}) {
    dialog.handleTimer = c.handle;
    // Called directly, past the dialog manager, because SendMessage would return the final result
    // and not the procedure's own TRUE or FALSE.
    const auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(hwnd, DWLP_DLGPROC));
    EXPECT_EQ(procedure(hwnd, WM_TIMER, 3, 0), c.procedureAnswer);
    ASSERT_FALSE(dialog.calls.empty());
    EXPECT_EQ(dialog.calls.back(), "Timer 3");
  }
  // A colour answer is the brush itself; a draw request no handler took is the manager's.
  const auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(hwnd, DWLP_DLGPROC));
  HDC dc = GetDC(hwnd);
  EXPECT_EQ(procedure(hwnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                      reinterpret_cast<LPARAM>(dialog.Item(IDC_TEST_LINK))),
            reinterpret_cast<INT_PTR>(GetStockObject(GRAY_BRUSH)));
  ReleaseDC(hwnd, dc);
  EXPECT_EQ(dialog.calls.back(), "CtlColorStatic " + std::to_string(IDC_TEST_LINK));
  DRAWITEMSTRUCT item{};
  // Only the id is filled in and no control window stands behind it, which is enough to see that
  // the request is declined.
  item.CtlID = IDC_TEST_BUTTON;
  EXPECT_EQ(procedure(hwnd, WM_DRAWITEM, IDC_TEST_BUTTON, reinterpret_cast<LPARAM>(&item)), FALSE);
}

}  // namespace
}  // namespace gd::win
