// Asks a window what the system asks every program before a log off or shut
// down (WM_QUERYENDSESSION), waits for its answer however long a question it
// shows stays open, and prints it: "answer=1" lets the session end, "answer=0"
// refuses. A refused end is then called off (WM_ENDSESSION with FALSE), as the
// system does.
//
//   end_session.exe <window class>
// Exit code 2 when the window does not exist or gives no answer within 5 minutes.
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 1;
  const HWND window = FindWindowW(argv[1], nullptr);
  if (!window) return 2;
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 300000, &answer)) return 2;
  std::printf("answer=%d\n", answer ? 1 : 0);
  std::fflush(stdout);
  if (!answer) SendMessageTimeoutW(window, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF, SMTO_NORMAL, 30000, nullptr);
  return 0;
}
