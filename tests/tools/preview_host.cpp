// Plays the display settings' part for preview tests: makes a parent window,
// starts a screensaver with "/p <handle>", waits for its child window, reports
// it and ends the screensaver. (Wine does not deliver WM_PRINT across processes,
// so the child's pixels are checked in-process by the Windows-side tests.)
//
//   preview_host.exe <screensaver>
// Prints "child <width> <height>" and "running <0|1>"; exit code 0 when a child
// appeared, 2 when none did, 3 on other failures.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

void Pump(DWORD milliseconds) {
  const DWORD end = GetTickCount() + milliseconds;
  while (static_cast<LONG>(end - GetTickCount()) > 0) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(10);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::printf("usage: preview_host <screensaver>\n");
    return 3;
  }
  WNDCLASSW wc{};
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = L"PreviewHostMonitor";
  RegisterClassW(&wc);
  HWND parent = CreateWindowExW(0, wc.lpszClassName, L"Preview host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50,
                                400, 300, nullptr, nullptr, wc.hInstance, nullptr);
  if (!parent) return 3;
  Pump(200);

  std::wstring command = L"\"" + std::wstring(argv[1]) + L"\" /p " +
                         std::to_wstring(reinterpret_cast<uintptr_t>(parent));
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    std::printf("cannot start the screensaver (%lu)\n", GetLastError());
    return 3;
  }

  HWND child = nullptr;
  for (int waited = 0; waited < 10000 && !child; waited += 100) {
    Pump(100);
    child = FindWindowExW(parent, nullptr, nullptr, nullptr);
  }
  int code = 2;
  if (child) {
    Pump(1000);  // let it load and paint its picture
    RECT r{};
    GetClientRect(child, &r);
    std::printf("child %ld %ld\n", r.right, r.bottom);
    code = 0;
  } else {
    std::printf("no child window\n");
  }
  std::printf("running %d\n", WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT ? 1 : 0);
  std::fflush(stdout);
  TerminateProcess(pi.hProcess, 0);
  WaitForSingleObject(pi.hProcess, 5000);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  DestroyWindow(parent);
  return code;
}
