/*
 * Turns a request for help into an address inside the help file and hands it to the system's
 * viewer. The constructor fixes the file's path; the public methods differ only in the address
 * they build, and Show logs it before it tries the viewer. So a request is logged even where the
 * library cannot be loaded, and then no window opens.
 */
#include "builder/ui/help_viewer.h"

#include <cstdio>
#include <cstdlib>

#include "package/utf8_text.h"

namespace gd {
namespace {

// The viewer's entry point and its "display topic" command.
using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);
constexpr UINT kDisplayTopic = 0;

HtmlHelpFunction LoadViewer() {
  // Loaded once and kept: the viewer's window lives in this library.
  static const HtmlHelpFunction function = [] {
    const HMODULE library = LoadLibraryW(L"hhctrl.ocx");
    // Null when the library or its entry point is missing; that result is kept too, so loading is
    // tried once.
    return library ? reinterpret_cast<HtmlHelpFunction>(reinterpret_cast<void*>(GetProcAddress(library, "HtmlHelpW")))
                   : nullptr;
  }();
  return function;
}

void LogRequest(const std::string& address) {
  const wchar_t* log = _wgetenv(L"GD_HELP_REQUEST_LOG");
  if (!log || !*log) return;
  if (std::FILE* file = _wfopen(log, L"ab")) {
    std::fprintf(file, "%s\n", address.c_str());
    std::fclose(file);
  }
}

}  // namespace

HelpViewer::HelpViewer(std::string programFolder) : helpFile_(std::move(programFolder)) {
  // An empty folder gets no separator, which leaves a relative file name.
  if (!helpFile_.empty() && helpFile_.back() != '\\' && helpFile_.back() != '/') helpFile_ += '\\';
  helpFile_ += kHelpFileName;
}

void HelpViewer::ShowContents(HWND owner) const { Show(owner, helpFile_); }

void HelpViewer::ShowStep(HWND owner, Step step) const { Show(owner, HelpAddress(helpFile_, step)); }

void HelpViewer::ShowTopic(HWND owner, std::string_view topic) const {
  Show(owner, helpFile_ + "::/" + std::string(topic));
}

void HelpViewer::Show(HWND owner, const std::string& address) const {
  LogRequest(address);
  if (const HtmlHelpFunction htmlHelp = LoadViewer()) {
    htmlHelp(owner, WideFromUtf8(address).c_str(), kDisplayTopic, 0);
  }
}

}  // namespace gd
