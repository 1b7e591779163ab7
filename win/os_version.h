// The version of the running Windows as the kernel reports it.
#pragma once

#include <windows.h>

#include <optional>

namespace gd::win {

// RtlGetVersion's answer: the real version, where GetVersionEx tells a program
// without a compatibility manifest 6.2 on every newer system. nullopt when the
// query is missing or fails.
std::optional<OSVERSIONINFOW> RealOsVersion();

}  // namespace gd::win
