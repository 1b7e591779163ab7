// What one build of a project needs: the kind, the target, the builder's
// folders and the callbacks through which it reports.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "builder/project/project_record.h"
#include "builder/compile/picture_loader.h"

namespace gd {

enum class BuildKind {
  kScreensaver,
  kPreview,  // a screensaver run at once: members stored raw, so it is quick to write
  kSetup,    // installer stub, screensaver and setup record in one program
};

enum BuildResult : int {
  kBuildOk = 0,
  kBuildWriteFailed = 1,
  kBuildCancelled = 3,  // the user stopped it
  kBuildSetupStubMissing = 11,
  kBuildSaverStubMissing = 12,
};

inline constexpr std::string_view kSaverStubName = "saver.bin";
inline constexpr std::string_view kSetupStubName = "setup.bin";

// What Preview writes into the temporary folder; the builder deletes it when it closes.
inline constexpr std::string_view kPreviewScreensaverName = "SSPREV.SCR";

struct BuildEnvironment {
  std::filesystem::path builderFolder;    // holds saver.bin, setup.bin, languages.ini
  std::filesystem::path tempFolder;       // the system's; gdbuild --preview writes there
  std::filesystem::path languagesFolder;  // the installed language files
  const PictureLoader* pictures = nullptr;  // none: the preview picture stays blank
  // Frees the target when a running screensaver holds it (Windows); may be empty.
  std::function<void(const std::filesystem::path& target)> stopRunningCopy;
  // Threads that compress members; 0: one per core. Any count gives the same bytes.
  int compressionThreads = 0;
  // Compresses every member the format compresses, as builds did before members
  // were tried (PackageWriterOptions::compressOnlyWhereItPays): for comparisons.
  bool compressEveryMember = false;
};

struct BuildEvents {
  std::function<void(int maximum)> setMaximum;
  std::function<void()> step;
  // A member that could not be read, as its message ("Error loading image " + path).
  std::function<void(const std::string& message)> report;
  // Asked on the building thread between members and every few milliseconds
  // inside a long one: true stops the build (kBuildCancelled). May be empty.
  std::function<bool()> cancelled;
};

}  // namespace gd
