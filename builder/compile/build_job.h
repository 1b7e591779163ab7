// What one build of a project needs: the kind, the target, the builder's
// folders and the callbacks through which it reports.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "builder/project/project_record.h"
#include "builder/compile/picture_loader.h"

namespace gd {

enum class BuildKind {
  kScreensaver,
  kPreview,  // a screensaver in the temporary folder, run at once
  kSetup,    // installer stub, screensaver and setup record in one program
};

enum BuildResult : int {
  kBuildOk = 0,
  kBuildWriteFailed = 1,
  kBuildSetupStubMissing = 11,
  kBuildSaverStubMissing = 12,
};

inline constexpr std::string_view kSaverStubName = "saver.bin";
inline constexpr std::string_view kSetupStubName = "setup.bin";

struct BuildEnvironment {
  std::filesystem::path builderFolder;    // holds saver.bin, setup.bin, languages.ini
  std::filesystem::path tempFolder;       // receives the two work files
  std::filesystem::path languagesFolder;  // the installed language files
  const PictureLoader* pictures = nullptr;  // none: the preview picture stays blank
  // Frees the target when a running screensaver holds it (Windows); may be empty.
  std::function<void(const std::filesystem::path& target)> stopRunningCopy;
};

struct BuildEvents {
  std::function<void(int maximum)> setMaximum;
  std::function<void()> step;
  // A member that could not be read, as its message ("Error loading image " + path).
  std::function<void(const std::string& message)> report;
};

}  // namespace gd
