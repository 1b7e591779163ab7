/*
 * Pairs a successful CoInitializeEx, S_FALSE included, with one CoUninitialize in the destructor.
 */
#include "win/com.h"

namespace gd::win {

ComScope::ComScope() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComScope::~ComScope() {
  if (initialised_) CoUninitialize();
}

}  // namespace gd::win
