// The files of a setup CD and the staging folder they are gathered in before
// the system's CD writing takes over: the autorun file that starts the setup
// when the disc is inserted, and the emptying of the staging folder first.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gd {

inline constexpr std::string_view kAutorunFileName = "autorun.inf";

// "[autorun]", "OPEN=" and "ICON=" the setup's file name (without folder), each
// line ended by CR LF.
std::string AutorunText(std::string_view setupFileName);

enum class StagingClearOutcome {
  kCleared,
  kRefusedWhileBurning,  // the folder is what is being written to a disc
  kNoFolderGiven,
  kFolderMissing,
  kNotAllDeleted,        // files or folders stayed; `leftOver` counts them
};

struct StagingClearResult {
  StagingClearOutcome outcome = StagingClearOutcome::kCleared;
  int leftOver = 0;

  bool Cleared() const { return outcome == StagingClearOutcome::kCleared; }
  // What the burner records for the outcome; empty when cleared.
  std::string ErrorText() const;
};

inline constexpr std::string_view kRefusedWhileBurningText = "Cannot delete staging files while burning!";
inline constexpr std::string_view kNoFolderGivenText = "ASSERT FAILED:  Will not EmptyFolder without explicit path.";
inline constexpr std::string_view kFolderMissingText = "ASSERT FAILED:  Folder not Found";
// "Could not delete <count> files/folders in burn area"
std::string NotAllDeletedText(int leftOver);

// Deletes every file in `folder` and below it, read-only files too (files
// copied from a CD often are), and removes every sub-folder; the folder itself
// stays. A link to a folder is removed, never followed. Each file still there
// after its delete and each folder that could not be removed counts as left
// over. Nothing is touched while burning, or when `folder` is empty or missing.
StagingClearResult ClearStagingFolder(const std::filesystem::path& folder, bool burning);

}  // namespace gd
