// Tells the end-to-end scenarios where a window's controls are and what they
// show, so that real clicks can be aimed at them and their texts compared
// (Wine's X windows do not map one to one onto Windows' client areas).
//
//   dialog_probe.exe <top-level window caption> [window class]
// Prints one line for the window's client area and one per descendant control,
// tab separated: id, class, visible (0/1), enabled (0/1), checked (button check
// state, or the list view's ticked item indexes joined by ","; "-" otherwise),
// screen rectangle left top right bottom, text (UTF-8, "\r\n" written as "\n"
// escaped to "\\n"), window style (GWL_STYLE, 8 hex digits). The client area's line has id "client", the whole
// window's "window". Tab controls add their item count as checked, track bars their position, list boxes
// "selected/count", tree views "selected/count/item height" (the selected top-level item's index, -1 for
// none), progress bars "position/maximum". The "window" line's state is the id of the control with the keyboard
// focus in that window, "-" for none. A toolbar's line is followed by one line per button, its id "tb" and
// the command id, class "ToolbarButton", checked "arrow" for a button with a drop-down arrow ("-" otherwise),
// its text and its TBBUTTON style. Exit code 0 when the window exists, 2 when not, 4 when it does not
// answer within a few seconds (a window busy for a moment: the caller asks again, as for a missing one).
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

namespace {

constexpr UINT kAnswerMilliseconds = 5000;

// A message to another program's window that gives up on a window that does not answer, so that
// a caller waiting for a state keeps polling instead of hanging in one look.
LRESULT Ask(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_NORMAL, kAnswerMilliseconds, &result)) {
    if (GetLastError() == ERROR_TIMEOUT) {
      std::fprintf(stderr, "the window does not answer\n");
      std::fflush(stdout);
      ExitProcess(4);
    }
    return 0;
  }
  return static_cast<LRESULT>(result);
}

std::string Utf8(const std::wstring& text) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  std::string escaped;
  for (char c : out) {
    if (c == '\r') continue;
    if (c == '\n') escaped += "\\n";
    else if (c == '\t') escaped += ' ';
    else escaped += c;
  }
  return escaped;
}

std::wstring Text(HWND hwnd) {
  // GetWindowText does not reach the text an edit control of another process
  // holds; WM_GETTEXT is carried across processes by the system.
  const auto length = static_cast<size_t>(Ask(hwnd, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(length + 1, L'\0');
  text.resize(static_cast<size_t>(Ask(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

// The cross-process messages below carry no pointers, so they work on another program's controls.
std::string CheckState(HWND hwnd, const std::wstring& cls) {
  if (cls == L"SysListView32") {
    std::string ticked;
    const int count = static_cast<int>(Ask(hwnd, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      const auto state = static_cast<UINT>(Ask(hwnd, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK));
      if ((state >> 12) != 2) continue;
      if (!ticked.empty()) ticked += ',';
      ticked += std::to_string(i);
    }
    return ticked.empty() ? "none" : ticked;
  }
  if (cls == L"SysTabControl32") return std::to_string(Ask(hwnd, TCM_GETITEMCOUNT, 0, 0));
  if (cls == L"ListBox") {
    return std::to_string(Ask(hwnd, LB_GETCURSEL, 0, 0)) + "/" + std::to_string(Ask(hwnd, LB_GETCOUNT, 0, 0));
  }
  if (cls == L"SysTreeView32") {
    const auto selected = Ask(hwnd, TVM_GETNEXTITEM, TVGN_CARET, 0);
    int index = -1;
    int at = 0;
    for (auto item = Ask(hwnd, TVM_GETNEXTITEM, TVGN_ROOT, 0); item;
         item = Ask(hwnd, TVM_GETNEXTITEM, TVGN_NEXT, item), ++at) {
      if (item == selected) index = at;
    }
    return std::to_string(index) + "/" + std::to_string(Ask(hwnd, TVM_GETCOUNT, 0, 0)) + "/" +
           std::to_string(Ask(hwnd, TVM_GETITEMHEIGHT, 0, 0));
  }
  if (cls == L"msctls_trackbar32") return std::to_string(Ask(hwnd, TBM_GETPOS, 0, 0));
  if (cls == L"msctls_progress32") {
    return std::to_string(Ask(hwnd, PBM_GETPOS, 0, 0)) + "/" + std::to_string(Ask(hwnd, PBM_GETRANGE, FALSE, 0));
  }
  if (cls == L"Button") {
    const auto type = GetWindowLongW(hwnd, GWL_STYLE) & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON)
      return std::to_string(Ask(hwnd, BM_GETCHECK, 0, 0));
  }
  return "-";
}

void PrintLine(const std::string& id, HWND hwnd, const RECT& r, const std::string& checked) {
  std::printf("%s\t%s\t%d\t%d\t%s\t%ld %ld %ld %ld\t%s\t%08lX\n", id.c_str(), Utf8(ClassOf(hwnd)).c_str(),
              IsWindowVisible(hwnd) ? 1 : 0, IsWindowEnabled(hwnd) ? 1 : 0, checked.c_str(), r.left, r.top,
              r.right, r.bottom, Utf8(Text(hwnd)).c_str(), static_cast<unsigned long>(GetWindowLongW(hwnd, GWL_STYLE)));
}

// A toolbar's buttons live in the other process: their records are read through
// a block of its memory, which the toolbar fills.
void PrintToolbarButtons(HWND toolbar) {
  DWORD processId = 0;
  GetWindowThreadProcessId(toolbar, &processId);
  const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) return;
  struct Block {
    TBBUTTON button;
    RECT rect;
    wchar_t text[256];
  };
  auto* remote = static_cast<Block*>(VirtualAllocEx(process, nullptr, sizeof(Block), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  const int count = remote ? static_cast<int>(Ask(toolbar, TB_BUTTONCOUNT, 0, 0)) : 0;
  for (int i = 0; i < count; ++i) {
    Block local{};
    SIZE_T read = 0;
    if (!Ask(toolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&remote->button)) ||
        !ReadProcessMemory(process, &remote->button, &local.button, sizeof local.button, &read)) {
      continue;
    }
    if (local.button.fsStyle & BTNS_SEP) continue;
    Ask(toolbar, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&remote->rect));
    ReadProcessMemory(process, &remote->rect, &local.rect, sizeof local.rect, &read);
    MapWindowPoints(toolbar, nullptr, reinterpret_cast<POINT*>(&local.rect), 2);
    const auto length = Ask(toolbar, TB_GETBUTTONTEXTW, local.button.idCommand, 0);
    std::wstring text;
    if (length > 0 && length < 256) {
      Ask(toolbar, TB_GETBUTTONTEXTW, local.button.idCommand, reinterpret_cast<LPARAM>(remote->text));
      ReadProcessMemory(process, remote->text, local.text, sizeof local.text, &read);
      text.assign(local.text, static_cast<size_t>(length));
    }
    const bool hidden = local.button.fsState & TBSTATE_HIDDEN;
    const bool enabled = local.button.fsState & TBSTATE_ENABLED;
    std::printf("tb%d\tToolbarButton\t%d\t%d\t%s\t%ld %ld %ld %ld\t%s\t%08X\n", local.button.idCommand,
                hidden ? 0 : 1, enabled ? 1 : 0, (local.button.fsStyle & BTNS_DROPDOWN) ? "arrow" : "-",
                local.rect.left, local.rect.top, local.rect.right, local.rect.bottom, Utf8(text).c_str(),
                static_cast<unsigned>(local.button.fsStyle));
  }
  if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
}

BOOL CALLBACK PrintChild(HWND hwnd, LPARAM) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  const std::wstring cls = ClassOf(hwnd);
  PrintLine(std::to_string(GetDlgCtrlID(hwnd)), hwnd, r, CheckState(hwnd, cls));
  if (cls == L"ToolbarWindow32") PrintToolbarButtons(hwnd);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2 && argc != 3) {
    std::printf("usage: dialog_probe <window caption> [window class]\n");
    return 3;
  }
  HWND top = FindWindowW(argc == 3 ? argv[2] : nullptr, argv[1]);
  if (!top || !IsWindowVisible(top)) return 2;
  RECT client{};
  GetClientRect(top, &client);
  MapWindowPoints(top, nullptr, reinterpret_cast<POINT*>(&client), 2);
  PrintLine("client", top, client, "-");
  RECT frame{};
  GetWindowRect(top, &frame);
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  const bool focusKnown = GetGUIThreadInfo(GetWindowThreadProcessId(top, nullptr), &gui) && gui.hwndFocus &&
                          (gui.hwndFocus == top || IsChild(top, gui.hwndFocus));
  PrintLine("window", top, frame, focusKnown ? std::to_string(GetDlgCtrlID(gui.hwndFocus)) : "-");
  EnumChildWindows(top, PrintChild, 0);
  std::fflush(stdout);
  return 0;
}
