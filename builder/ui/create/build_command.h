// The three build commands (Create Screensaver, Create Setup, Preview) from the
// press of the button to the launched or installed result: check the project,
// choose the target, build, reset the screensaver's stored settings, then run
// or install what was written. The window carries out each step through
// BuildCommandHost; the order and every decision are here, without windows.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "builder/compile/build_job.h"
#include "builder/ui/commands.h"
#include "builder/ui/session/project_session.h"

namespace gd {

inline constexpr std::string_view kNoTitleQuestion =
    "You have not entered the title of your screen saver.\r\n\r\nWould you like to enter the title now?";
// "File <path> does not exist."
std::string FileMissingMessage(std::string_view path);

// Preview for Preview, a setup for Create Setup and Create Setup CD, a
// screensaver for anything else.
BuildKind BuildKindOf(Command command);

// The check boxes the save dialog's options panel mirrors: the Create page's
// install box for a screensaver, its three setup boxes for a setup.
struct SaveOptions {
  bool install = false;
  bool addRemove = false;
  bool startMenu = false;
  bool desktop = false;
  bool operator==(const SaveOptions&) const = default;
};

// Where the runtime keeps a screensaver's per-user settings, below
// HKEY_CURRENT_USER: named after the title it was built with.
std::string StoredSettingsKey(const ProjectRecord& project);

class BuildCommandHost {
 public:
  virtual ~BuildCommandHost() = default;

  // Music being listened to and a video preview stop before anything is built.
  virtual void StopMedia() = 0;
  // A Yes/No question with the question icon; true for Yes.
  virtual bool AskYesNo(std::string_view question) = 0;
  virtual void ShowError(const std::string& message) = 0;
  // Shows the Information page with the keyboard in its title box.
  virtual void ShowTitleBox() = 0;
  // Stored path texts, as the project holds them.
  virtual bool FileExists(const std::string& path) = 0;
  virtual bool FolderExists(const std::string& path) = 0;
  // The system's temporary folder.
  virtual std::filesystem::path TempFolder() = 0;
  // The save dialog of the kind's target with its options panel showing
  // `options`; on OK the panel's states are in `options`. Nothing on Cancel.
  virtual std::optional<std::string> ChooseTarget(BuildKind kind, const std::string& proposed,
                                                  SaveOptions& options) = 0;
  // The Create page's boxes changed from outside the page.
  virtual void SaveOptionsChanged() = 0;
  virtual void DeleteStoredSettings(const std::string& keyBelowCurrentUser) = 0;
  // Builds the project into `target` with the progress window, shows the files
  // it could not read in one message when it ends, and the message of a failure,
  // and returns the BuildResult.
  virtual int Build(BuildKind kind, const std::filesystem::path& target) = 0;
  // Starts a program; `arguments` may be empty.
  virtual void Run(const std::filesystem::path& program, std::string_view arguments) = 0;
  // Makes the screensaver the one the system runs.
  virtual void Install(const std::filesystem::path& screensaver) = 0;
};

enum class BuildCommandOutcome {
  kCancelled,       // a question or the save dialog said no
  kTitleRequested,  // the user went to enter the setup's title
  kFilesMissing,    // a media, music or background file is gone
  kBuildFailed,     // the build reported its failure
  kBuildCancelled,  // the user stopped the build
  kBuilt,
};

struct BuildCommandResult {
  BuildCommandOutcome outcome = BuildCommandOutcome::kCancelled;
  std::filesystem::path written;  // the file written, with its forced extension
};

BuildCommandResult RunBuildCommand(BuildKind kind, ProjectSession& session, BuildCommandHost& host);

}  // namespace gd
