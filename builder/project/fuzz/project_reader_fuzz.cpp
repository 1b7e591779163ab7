// Feeds arbitrary text to the project file reader, then scatters what it read
// and writes it again: none of it may crash, hang or read out of bounds.
#include <cstdint>
#include <string>

#include "builder/project/project_file.h"
#include "builder/project/project_pages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto result = gd::ReadProjectText(std::string(reinterpret_cast<const char*>(data), size));
  if (!result.project) return 0;
  gd::ProjectPages pages = gd::ProjectPages::NewProject();
  gd::Scatter(*result.project, {"Default (English)", "Deutsch"}, pages);
  // What was read must survive being written and read again.
  const auto again = gd::ReadProjectText(gd::WriteProjectText(*result.project));
  if (!again.project || !(*again.project == *result.project)) __builtin_trap();
  return 0;
}
