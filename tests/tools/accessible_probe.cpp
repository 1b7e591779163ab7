// Reads a control of another program as a screen reader does, through the
// system's accessibility entry point:
//   accessible_probe.exe <window caption> <control id>
// prints the control's child count, then each child's name on a line of its
// own (UTF-8); exit code 0, 2 when the window or control is not there, 3 when
// it gives no accessible object. The interface id comes from its declaration:
// the import library's IID_IAccessible resolves to a thunk, not to the id.
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* text, int length) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), n, nullptr, nullptr);
  return out;
}

struct Search {
  int id = 0;
  HWND found = nullptr;
};

BOOL CALLBACK FindById(HWND child, LPARAM lp) {
  auto& search = *reinterpret_cast<Search*>(lp);
  if (GetDlgCtrlID(child) != search.id) return TRUE;
  search.found = child;
  return FALSE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 4;
  const HWND top = FindWindowW(nullptr, argv[1]);
  if (!top) return 2;
  Search search{_wtoi(argv[2]), nullptr};
  EnumChildWindows(top, FindById, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return 2;
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 3;
  int code = 3;
  IAccessible* accessible = nullptr;
  if (SUCCEEDED(AccessibleObjectFromWindow(search.found, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&accessible))) &&
      accessible) {
    long count = 0;
    accessible->get_accChildCount(&count);
    std::printf("%ld\n", count);
    for (long i = 1; i <= count; ++i) {
      VARIANT child;
      VariantInit(&child);
      child.vt = VT_I4;
      child.lVal = i;
      BSTR name = nullptr;
      if (accessible->get_accName(child, &name) == S_OK && name) {
        std::printf("%s\n", Utf8(name, static_cast<int>(SysStringLen(name))).c_str());
        SysFreeString(name);
      } else {
        std::printf("\n");
      }
    }
    accessible->Release();
    code = 0;
  }
  CoUninitialize();
  return code;
}
