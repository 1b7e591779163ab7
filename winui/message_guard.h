// The boundary between the system's message dispatch and our handlers. An
// exception must never unwind through the system's frames (it would skip their
// clean-up or end the program), so each procedure that the system calls runs
// its handler through this guard: a failed message is reported to the debugger
// output and answered with the fallback result, and the window keeps working.
#pragma once

#include <windows.h>

#include <exception>
#include <type_traits>
#include <utility>

namespace gd::win {

// Writes why a message handler failed to the debugger output.
void ReportFailedMessage(UINT msg, const char* what) noexcept;

// Runs `handler` and returns its result; when it throws, returns `fallback()`
// instead (or nothing, for handlers without a result).
template <typename Handler, typename Fallback>
auto CallGuarded(UINT msg, Handler&& handler, Fallback&& fallback) noexcept -> std::invoke_result_t<Handler> {
  try {
    return std::forward<Handler>(handler)();
  } catch (const std::exception& e) {
    ReportFailedMessage(msg, e.what());
  } catch (...) {
    ReportFailedMessage(msg, "unknown exception");
  }
  try {
    return std::forward<Fallback>(fallback)();
  } catch (...) {
    // The fallback is the system's own default handling and does not throw;
    // if it ever did, the empty result is still better than unwinding.
    if constexpr (!std::is_void_v<std::invoke_result_t<Handler>>) return {};
  }
}

template <typename Handler>
void CallGuarded(UINT msg, Handler&& handler) noexcept {
  CallGuarded(msg, std::forward<Handler>(handler), [] {});
}

}  // namespace gd::win
