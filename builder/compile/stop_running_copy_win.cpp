/*
 * Walks a snapshot of the running processes and ends the first one whose file name matches the
 * target's long or short name. It then closes the display settings window and pauses before
 * returning. If no process matches, the window stays open and there is no pause.
 */
#include "builder/compile/stop_running_copy.h"

#include <windows.h>
#include <tlhelp32.h>

#include <memory>
#include <string>

namespace gd {

namespace {

struct HandleCloser {
  void operator()(HANDLE h) const { CloseHandle(h); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

std::wstring Lower(std::wstring s) {
  if (!s.empty()) CharLowerBuffW(s.data(), static_cast<DWORD>(s.size()));
  return s;
}

std::wstring ShortFileName(const std::filesystem::path& target) {
  const DWORD n = GetShortPathNameW(target.c_str(), nullptr, 0);
  if (n == 0) return {};
  std::wstring buffer(n, L'\0');
  const DWORD got = GetShortPathNameW(target.c_str(), buffer.data(), n);
  // The first call returns a size with the terminator, the second a length without it, so got >= n
  // means the path no longer fitted.
  if (got == 0 || got >= n) return {};
  buffer.resize(got);
  return Lower(std::filesystem::path(buffer).filename().wstring());
}

void CloseDisplayProperties() {
  constexpr wchar_t kCaption[] = L"Display Properties";
  const HWND window = FindWindowW(nullptr, kCaption);
  if (!window || !GetWindow(window, GW_CHILD)) return;
  PostMessageW(window, WM_CLOSE, 0, 0);
  const DWORD start = GetTickCount();
  while (FindWindowW(nullptr, kCaption) && GetTickCount() - start < 2000) Sleep(50);
}

}  // namespace

void StopRunningCopy(const std::filesystem::path& target) {
  const std::wstring name = Lower(target.filename().wstring());
  const std::wstring shortName = ShortFileName(target);
  const HANDLE walk = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  // Tested before the handle is wrapped, because INVALID_HANDLE_VALUE is not null and the
  // unique_ptr would close it.
  if (walk == INVALID_HANDLE_VALUE) return;
  const UniqueHandle snapshot(walk);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
    const std::wstring exe = Lower(std::filesystem::path(entry.szExeFile).filename().wstring());
    if (exe != name && (shortName.empty() || exe != shortName)) continue;
    // If the process cannot be opened, the window is still closed and the pause still taken.
    if (const UniqueHandle process{OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID)}) {
      TerminateProcess(process.get(), 1);
      // Termination is asynchronous; the file stays held until the process is gone.
      WaitForSingleObject(process.get(), 2000);
    }
    CloseDisplayProperties();
    Sleep(200);
    return;
  }
}

}  // namespace gd
