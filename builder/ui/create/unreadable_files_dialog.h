// The files a build could not read, in one message once the build has ended:
// the application title as its caption, the error icon, and one line per file
// in a box that scrolls instead of wrapping, so that long paths neither break
// lines nor push the OK button off the screen.
#pragma once

#include <windows.h>

#include <string>

namespace gd {

// `text` as UnreadableFilesMessage makes it; returns when the user closes it.
void ShowUnreadableFiles(HWND owner, const std::string& text);

}  // namespace gd
