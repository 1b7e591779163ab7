// The CD writers over the real system: the shell's writer reports what the
// system's burning service says (under Wine there is none); the test writer
// stages with the shell's copy and records its burn calls.
#include "builder/ui/create/cd_burner_win.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <fstream>
#include <sstream>

#include "package/utf8_text.h"
#include "win/com.h"

namespace gd {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class CdBurnerTest : public ::testing::Test {
 protected:
  CdBurnerTest() {
    // A message-only window: the tests run without a display.
    owner_ = CreateWindowExW(0, L"STATIC", L"Glimmerdeck 4 - sea.gdk", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    root_ = fs::temp_directory_path() / ("gd-cd-burner-" + std::to_string(GetCurrentProcessId()));
    fs::create_directories(root_);
    staging_ = root_ / "Burn Area";
  }
  ~CdBurnerTest() override {
    DestroyWindow(owner_);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path WriteFile(const std::string& name, const std::string& text) {
    const fs::path path = root_ / PathFromUtf8(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  HWND owner_ = nullptr;
  fs::path root_, staging_;
};

// Whatever this computer has (no burning service under Wine, a writer or none
// on Windows), the shell's writer reports what the system's burning service says.
TEST_F(CdBurnerTest, TheSystemsWriterReportsWhatTheBurningServiceSays) {
  const win::ComScope com;
  const ShellCdBurner burner(owner_);
  win::ComPtr<ICDBurn> service;
  const HRESULT created = CoCreateInstance(CLSID_CDBurn, nullptr, CLSCTX_INPROC_SERVER, IID_ICDBurn,
                                           reinterpret_cast<void**>(service.Put()));
  BOOL hasRecorder = FALSE;
  wchar_t drive[4] = {};
  if (FAILED(created) || !service) {
    EXPECT_FALSE(burner.Equipped());
    const std::string& why = burner.LastError();
    EXPECT_TRUE(why.starts_with(kNoBurnServiceText) && why.size() > kNoBurnServiceText.size()) << why;
  } else if (FAILED(service->HasRecordableDrive(&hasRecorder)) || !hasRecorder) {
    EXPECT_FALSE(burner.Equipped());
    EXPECT_EQ(burner.LastError(), kNoBurnerText);
  } else if (FAILED(service->GetRecorderDriveLetter(drive, 4))) {
    EXPECT_FALSE(burner.Equipped());
    EXPECT_EQ(burner.LastError(), kRecordingOffText);
  } else {
    EXPECT_TRUE(burner.Equipped());
    EXPECT_EQ(burner.BurnerDrive(), Utf8FromWide(std::wstring_view(drive, wcsnlen(drive, 4))));
    EXPECT_EQ(burner.LastError(), "");
  }
  if (!burner.Equipped()) {
    EXPECT_EQ(burner.BurnerDrive(), "");
  }
}

TEST_F(CdBurnerTest, AWriterWithoutItsWindowIsNotEquipped) {
  EXPECT_EQ(ShellCdBurner(nullptr).LastError(), "Error: Component must be owned by TForm");
  EXPECT_FALSE(RecordingCdBurner(nullptr, staging_).Equipped());
}

TEST_F(CdBurnerTest, TheTestWriterStagesWithTheShellsCopyAndRecordsEachBurn) {
  RecordingCdBurner burner(owner_, staging_);
  ASSERT_TRUE(burner.Equipped());
  // The staging folder is not there yet: nothing to clear, and the copy makes it.
  EXPECT_EQ(burner.ClearFiles().outcome, StagingClearOutcome::kFolderMissing);
  EXPECT_TRUE(burner.CopyToStagingArea(WriteFile("Sea_Saver.exe", "MZ setup")));
  EXPECT_TRUE(burner.CopyToStagingArea(WriteFile("autorun.inf", "[autorun]\r\n")));
  EXPECT_EQ(ReadFile(staging_ / "Sea_Saver.exe"), "MZ setup");
  burner.Burn();
  EXPECT_TRUE(burner.ClearFiles().Cleared());
  EXPECT_TRUE(fs::is_empty(staging_));
  burner.Burn();
  EXPECT_EQ(ReadFile(RecordingCdBurner::RecordFile(staging_)),
            "burn from Glimmerdeck 4 - sea.gdk: Sea_Saver.exe, autorun.inf\r\n"
            "burn from Glimmerdeck 4 - sea.gdk:\r\n");
  EXPECT_EQ(RecordingCdBurner::RecordFile(staging_), root_ / "Burn Area.burn.txt");
}

TEST_F(CdBurnerTest, TheShellCopyReportsAFileThatIsNotThere) {
  EXPECT_FALSE(ShellCopyIntoFolder(root_ / "gone.exe", staging_));
  EXPECT_FALSE(fs::exists(staging_ / "gone.exe"));
}

TEST_F(CdBurnerTest, TheTestWriterIsGoneWhileItsMarkerIsThere) {
  std::ofstream(RecordingCdBurner::UnpluggedMarker(staging_)) << "";
  const RecordingCdBurner burner(owner_, staging_);
  EXPECT_FALSE(burner.Equipped());
  EXPECT_EQ(burner.LastError(), "No CD Burner was found");
}

TEST_F(CdBurnerTest, TheEnvironmentChoosesTheTestWriter) {
  _wputenv_s(L"GD_TEST_CD_STAGING", staging_.c_str());
  EXPECT_TRUE(CreateCdBurner(owner_)->Equipped());
  _wputenv_s(L"GD_TEST_CD_STAGING", L"");
  EXPECT_FALSE(CreateCdBurner(owner_)->Equipped());
}

}  // namespace
}  // namespace gd
