// Drops files on a window the way Explorer does at the end of a drag: the
// window receives WM_DROPFILES with a DROPFILES block listing the paths. The
// block is written into the target program's memory (a drop handle is only
// valid in the program that receives it); the target frees it with DragFinish.
//
//   drop_files.exe <window class> <x> <y> <path> [<path> ...]
// x and y are the drop point in the window's client area. Exit code 0 when the
// message was posted, 2 when the window does not exist, 1 on any other failure.
#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv) {
  if (argc < 5) {
    std::fputs("usage: drop_files <window class> <x> <y> <path>...\n", stderr);
    return 1;
  }
  const HWND target = FindWindowW(argv[1], nullptr);
  if (!target) return 2;

  DROPFILES header{};
  header.pFiles = sizeof header;
  header.pt = POINT{std::wcstol(argv[2], nullptr, 10), std::wcstol(argv[3], nullptr, 10)};
  header.fNC = FALSE;
  header.fWide = TRUE;
  std::vector<wchar_t> names;
  for (int i = 4; i < argc; ++i) names.insert(names.end(), argv[i], argv[i] + std::wcslen(argv[i]) + 1);
  names.push_back(L'\0');
  std::vector<char> block(sizeof header + names.size() * sizeof(wchar_t));
  std::memcpy(block.data(), &header, sizeof header);
  std::memcpy(block.data() + sizeof header, names.data(), names.size() * sizeof(wchar_t));

  DWORD processId = 0;
  GetWindowThreadProcessId(target, &processId);
  const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) return 1;
  void* remote = VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  SIZE_T written = 0;
  const bool ok = remote && WriteProcessMemory(process, remote, block.data(), block.size(), &written) &&
                  written == block.size() && PostMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
  CloseHandle(process);
  return ok ? 0 : 1;
}
