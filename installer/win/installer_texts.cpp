/*
 * Supplies the installer's texts in the user's language and reports errors. The English text
 * itself is the key: Text looks it up with Translate and widens the result, and
 * TranslateControlTexts does the same for each label and button of a dialog, which must therefore
 * still hold its English text.
 */
#include "installer/win/installer_texts.h"

#include "package/code_page_text.h"
#include "package/language_table.h"
#include "package/utf8_text.h"

namespace gd::installer {

namespace {

std::wstring WindowText(HWND hwnd) {
  // The reported length leaves out the terminator, hence the extra character; the resize then cuts
  // the string to what was really copied.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

BOOL CALLBACK TranslateOne(HWND control, LPARAM) {
  wchar_t cls[16] = {};
  GetClassNameW(control, cls, 16);
  // Edit boxes hold the user's text, not ours.
  if (lstrcmpiW(cls, L"Button") != 0 && lstrcmpiW(cls, L"Static") != 0) return TRUE;
  const std::wstring english = WindowText(control);
  if (english.empty()) return TRUE;
  const std::u16string wide(english.begin(), english.end());
  SetWindowTextW(control, Text(Utf16ToCodePage(wide)).c_str());
  return TRUE;
}

}  // namespace

std::wstring Text(std::string_view english) { return WideFromCodePage(Translate(english)); }

std::wstring TextWith(std::string_view english, const std::wstring& value) {
  std::wstring text = Text(english);
  // The value goes in after the translation, so it is never looked up itself. Only the first %1 is
  // replaced.
  if (const size_t at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, value);
  return text;
}

void TranslateControlTexts(HWND dialog) { EnumChildWindows(dialog, TranslateOne, 0); }

void ReportError(const std::wstring& message, bool silent, HWND owner) {
  HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
  // A windowed program may start without an error stream. It then borrows the console of the
  // process that started it, if there is one.
  if ((err == nullptr || err == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
    err = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (err != nullptr && err != INVALID_HANDLE_VALUE) {
    const std::wstring line = message + L"\r\n";
    DWORD mode = 0, written = 0;
    // Succeeds only for a real console, which takes UTF-16 directly. A file or pipe gets UTF-8
    // bytes instead.
    if (GetConsoleMode(err, &mode)) {
      WriteConsoleW(err, line.c_str(), static_cast<DWORD>(line.size()), &written, nullptr);
    } else {
      const std::string utf8 = Utf8FromWide(line);
      WriteFile(err, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
    }
  }
  if (!silent) MessageBoxW(owner, message.c_str(), Text("Setup").c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace gd::installer
