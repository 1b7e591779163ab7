// Create Setup CD: a setup package built into the temporary folder under a
// name the user confirms, staged with an autorun file in the system's CD
// staging folder, then handed to the system's CD writing wizard. The window
// and the CD writer carry out the steps through SetupCdHost and CdBurner; the
// order and every decision are here, without windows.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "builder/ui/create/cd_staging.h"
#include "builder/ui/session/project_session.h"

namespace gd {

// The name proposed for a setup whose title box is empty.
inline constexpr std::string_view kUntitledSetupCdName = "Screensaver setup";
inline constexpr std::string_view kSetupCdNameSpaceWarning =
    "For CD autorun to work properly, setup package file name must not contain any spaces.";

// The title (or the untitled name) with every space turned into "_".
std::string ProposedSetupCdName(std::string_view title);
// The autorun file names the setup on a line of its own, where a space would end the name.
bool SetupCdNameHasSpace(std::string_view name);

// What the CD dialog shows and, on OK, what the user left in it.
struct SetupCdChoice {
  std::string name;  // the setup's file name without ".exe"
  bool addRemove = false;
  bool startMenu = false;
  bool desktop = false;
  bool operator==(const SetupCdChoice&) const = default;
};

// The system's CD writer with its staging folder, as found when it is created.
class CdBurner {
 public:
  virtual ~CdBurner() = default;

  // A writer the system can burn with was found.
  virtual bool Equipped() const = 0;
  // The text of the last thing that went wrong (finding the writer, emptying
  // the staging folder).
  virtual const std::string& LastError() const = 0;
  // Empties the staging folder (ClearStagingFolder).
  virtual StagingClearResult ClearFiles() = 0;
  // Copies one file into the staging folder, creating the folder if need be;
  // true when the copy is there.
  virtual bool CopyToStagingArea(const std::filesystem::path& file) = 0;
  // Hands the staged files to the system's CD writing wizard.
  virtual void Burn() = 0;
};

class SetupCdHost {
 public:
  virtual ~SetupCdHost() = default;

  // The CD dialog showing `proposal`; the user's choice on OK, nothing on Cancel.
  virtual std::optional<SetupCdChoice> AskSetupCd(const SetupCdChoice& proposal) = 0;
  virtual void ShowWarning(std::string_view message) = 0;
  virtual void ShowError(std::string_view message) = 0;
  // The Create page's setup boxes changed from outside the page.
  virtual void SaveOptionsChanged() = 0;
  virtual std::filesystem::path TempFolder() = 0;
  // Builds the project as a setup into `target` with the progress window, shows
  // the message of a failure and returns the BuildResult.
  virtual int BuildSetup(const std::filesystem::path& target) = 0;
  // The CD writer as it is now, not as it was when the builder started.
  virtual std::unique_ptr<CdBurner> CreateBurner() = 0;
};

enum class SetupCdOutcome {
  kCancelled,
  kNameHasSpace,
  kBuildFailed,
  kWriterGone,         // the writer found at start is no longer there
  kStagingNotCleared,  // files stayed in the staging folder, or it is in use
  kCopyFailed,
  kBurnStarted,
};

SetupCdOutcome RunSetupCdCommand(ProjectSession& session, SetupCdHost& host);

}  // namespace gd
