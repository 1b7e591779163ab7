// The system's CD writer for Create Setup CD: the shell's CD burning service
// (ICDBurn) with its staging folder, where files wait until the system's CD
// writing wizard puts them on a disc.
//
// Tests stand in their own writer: when the environment variable
// GD_TEST_CD_STAGING names a folder, that folder is the staging folder, each
// burn call adds a line to "<folder>.burn.txt", and the writer is there as long
// as no file "<folder>.unplugged" exists.
#pragma once

#include <windows.h>
#include <shobjidl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "builder/ui/create/setup_cd_command.h"
#include "win/com.h"

namespace gd {

// What a writer records when it is not equipped.
inline constexpr std::string_view kOwnerMissingText = "Error: Component must be owned by TForm";
inline constexpr std::string_view kNoBurnServiceText = "No XP Compatible CDR API present: ";
inline constexpr std::string_view kNoBurnerText = "No CD Burner was found";
inline constexpr std::string_view kRecordingOffText = "CD Recording not enabled on Burn drive.";

// Copies one file into `folder` with the shell, silently: no confirmation, no
// progress, no error box; the folder is made when missing. True when the shell
// reports the copy done.
bool ShellCopyIntoFolder(const std::filesystem::path& file, const std::filesystem::path& folder);

class ShellCdBurner final : public CdBurner {
 public:
  // Finds the staging folder and the writer; `owner` is the window the
  // burning wizard belongs to.
  explicit ShellCdBurner(HWND owner);

  bool Equipped() const override { return equipped_; }
  const std::string& LastError() const override { return lastError_; }
  StagingClearResult ClearFiles() override;
  bool CopyToStagingArea(const std::filesystem::path& file) override;
  void Burn() override;

  // The recorder's drive ("E:\"); empty when not equipped.
  const std::string& BurnerDrive() const { return burnerDrive_; }
  const std::filesystem::path& BurnArea() const { return burnArea_; }

 private:
  win::ComScope com_;  // first in, last out: the service below goes before COM does
  win::ComPtr<ICDBurn> service_;
  HWND owner_ = nullptr;
  std::filesystem::path burnArea_;  // ends with a separator
  std::string burnerDrive_;
  std::string lastError_;
  bool equipped_ = false;
  bool burning_ = false;  // never set here: the wizard the burn call starts does the burning
};

// The test writer of GD_TEST_CD_STAGING (see above).
class RecordingCdBurner final : public CdBurner {
 public:
  RecordingCdBurner(HWND owner, std::filesystem::path stagingFolder);

  bool Equipped() const override { return equipped_; }
  const std::string& LastError() const override { return lastError_; }
  StagingClearResult ClearFiles() override;
  bool CopyToStagingArea(const std::filesystem::path& file) override;
  // Adds "burn from <owner's caption>: <staged names, sorted, comma-separated>".
  void Burn() override;

  static std::filesystem::path RecordFile(const std::filesystem::path& stagingFolder);
  static std::filesystem::path UnpluggedMarker(const std::filesystem::path& stagingFolder);

 private:
  HWND owner_;
  std::filesystem::path staging_;
  std::string lastError_;
  bool equipped_ = false;
};

// The writer the builder works with now: the test writer when GD_TEST_CD_STAGING
// is set, the system's otherwise.
std::unique_ptr<CdBurner> CreateCdBurner(HWND owner);

}  // namespace gd
