// Feeds arbitrary files to the setup reader and checks the install target of
// every setup it accepts, as the installer does before writing anything.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "installer/core/install_target.h"
#include "installer/core/setup_file.h"
#include "package/binary_file.h"

namespace {

const std::filesystem::path& InputPath() {
  static const std::filesystem::path path = [] {
    auto d = std::filesystem::temp_directory_path() / ("gdfuzz-setup-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d / "Setup.exe";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    gd::OutputFile out = gd::OutputFile::Create(InputPath());
    out.Write(std::span(data, size));
    out.Close();
  }
  const auto result = gd::ReadSetup(InputPath());
  if (const auto* setup = std::get_if<gd::SetupContents>(&result)) {
    // Whatever is accepted lies inside the file.
    if (setup->screensaverOffset < 0 || setup->screensaverOffset + setup->screensaverSize > static_cast<int64_t>(size))
      __builtin_trap();
    (void)gd::CheckInstallTarget(setup->record);
  }
  return 0;
}
