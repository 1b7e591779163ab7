/*
 * Picks the start mode from the program's own name first, and from the first argument's second
 * character otherwise. A name ending in ".exe" decides at once, so arguments then have no effect.
 * Preview and password setting go on to look for a window handle.
 */
#include "saver/app/run_mode.h"

#include <charconv>

#include "package/ascii_case.h"

namespace gd {

namespace {

bool EndsWithExe(const std::string& path) {
  if (path.size() < 4) return false;
  return UpperAscii(std::string_view(path).substr(path.size() - 4)) == ".EXE";
}

// A decimal window handle; 0 when the text is not a whole non-negative number.
uintptr_t ParseHandle(const std::string& text) {
  uintptr_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no minus sign for an unsigned type and reports overflow. Checking the end
  // pointer also turns "12x" into 0.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return (ec == std::errc() && ptr == end) ? value : 0;
}

}  // namespace

RunRequest DecideRunMode(const std::string& programPath, const std::vector<std::string>& args) {
  RunRequest request;
  if (EndsWithExe(programPath)) {
    request.mode = RunMode::kPresentation;
    return request;
  }
  if (args.empty() || args[0].size() < 2) return request;  // configuration

  const std::string& first = args[0];
  switch (UpperAscii(first[1])) {
    case 'S':
      request.mode = RunMode::kScreensaver;
      return request;
    case 'P':
      request.mode = RunMode::kPreview;
      break;
    case 'A':
      request.mode = RunMode::kPasswordSetting;
      break;
    default:
      return request;  // configuration
  }
  // A separate second argument wins over a colon. "/p:4242" alone has its colon at index 2, so
  // "4242" is parsed.
  if (args.size() >= 2) {
    request.window = ParseHandle(args[1]);
  } else if (const auto colon = first.find(':'); colon != std::string::npos) {
    request.window = ParseHandle(first.substr(colon + 1));
  }
  return request;
}

}  // namespace gd
