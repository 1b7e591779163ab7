/*
 * Formats one failure line, cut to 511 characters if longer, and sends it to the debugger.
 */
#include "winui/message_guard.h"

#include <cstdio>

namespace gd::win {

void ReportFailedMessage(UINT msg, const char* what) noexcept {
  char line[512];
  std::snprintf(line, sizeof line, "message 0x%04X failed: %s\n", msg, what ? what : "");
  OutputDebugStringA(line);
}

}  // namespace gd::win
