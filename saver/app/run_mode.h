// Which of its modes the runtime starts in, from its command line and its own
// file name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gd {

enum class RunMode {
  kScreensaver,      // full-screen slideshow
  kPreview,          // inside the display settings' small preview window
  kPasswordSetting,  // the system's password-change dialog, then end
  kConfiguration,    // the settings dialog
  kPresentation,     // the program file ends in ".exe"
};

struct RunRequest {
  RunMode mode = RunMode::kConfiguration;
  // Preview: the window to live in; password setting: the parent window. 0 when
  // no usable handle was given.
  uintptr_t window = 0;
};

// `args` are the arguments after the program name. The mode letter is the second
// character of the first argument, in any case ("/s", "-S", "/s:123"); a handle is
// the second argument, or follows a colon in the first ("/p:4242").
RunRequest DecideRunMode(const std::string& programPath, const std::vector<std::string>& args);

}  // namespace gd
