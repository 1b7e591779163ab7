/*
 * Provides two CD writers behind one interface, one working through the shell's ICDBurn service
 * and one that only writes down what would be burnt. Each constructor decides once whether its
 * writer is equipped and otherwise leaves the reason in lastError_. The later calls do not look at
 * equipped_, so the caller asks Equipped() first, then clears the staging folder, copies the files
 * in and burns. Both writers clear and copy through the same two functions, ClearStagingFolder and
 * ShellCopyIntoFolder.
 */
#include "builder/ui/create/cd_burner_win.h"

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "package/utf8_text.h"
#include "win/system_folders.h"
#include "winui/dialog.h"

namespace gd {

namespace fs = std::filesystem;

namespace {

// The system's words for a failure code, without the line break they end with.
std::string ErrorText(HRESULT code) {
  wchar_t* buffer = nullptr;
  // With ALLOCATE_BUFFER the system allocates the text and stores its address through this
  // argument, hence the cast of a pointer to the pointer; LocalFree releases it. IGNORE_INSERTS
  // leaves placeholders such as %1 alone, as no arguments are passed for them.
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = n && buffer ? std::wstring(buffer, n) : std::wstring();
  if (buffer) LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
  // A code without a system text is shown as a number, for example 0x80040154: ten characters and
  // the terminator, within the 16.
  if (text.empty()) {
    wchar_t hex[16] = {};
    wsprintfW(hex, L"0x%08X", static_cast<unsigned>(code));
    text = hex;
  }
  return Utf8FromWide(text);
}

// An empty path stays empty, which ClearStagingFolder and CopyToStagingArea take as "no folder"; a
// lone separator would name the root of the current drive.
fs::path WithTrailingSeparator(fs::path folder) {
  if (!folder.empty() && !folder.native().ends_with(L'\\') && !folder.native().ends_with(L'/')) folder += L"\\";
  return folder;
}

}  // namespace

bool ShellCopyIntoFolder(const fs::path& file, const fs::path& folder) {
  // The shell makes missing folders on the way only to a named target file;
  // the folder itself is made first, so the target is never taken for a file name.
  const int made = SHCreateDirectoryExW(nullptr, fs::absolute(folder).c_str(), nullptr);
  if (made != ERROR_SUCCESS && made != ERROR_ALREADY_EXISTS && made != ERROR_FILE_EXISTS) return false;
  // Both lists end with two nulls.
  std::wstring from = file.wstring();
  // This is the first of the two nulls; the second is the terminator that c_str() supplies.
  from.push_back(L'\0');
  std::wstring to = (folder / file.filename()).wstring();
  to.push_back(L'\0');
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_COPY;
  operation.pFrom = from.c_str();
  operation.pTo = to.c_str();
  operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
  // A zero result can still go with an aborted operation, so both are checked.
  return SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted;
}

// --- the shell's writer ------------------------------------------------------

ShellCdBurner::ShellCdBurner(HWND owner) : owner_(owner) {
  // The checks stop at the first failure. The staging folder is looked up before the service, so
  // BurnArea() can be filled in on a writer that is not equipped.
  if (!owner || !IsWindow(owner)) {
    lastError_ = kOwnerMissingText;
    return;
  }
  burnArea_ = WithTrailingSeparator(win::ShellFolder(CSIDL_CDBURN_AREA));
  const HRESULT created = CoCreateInstance(CLSID_CDBurn, nullptr, CLSCTX_INPROC_SERVER, IID_ICDBurn,
                                           reinterpret_cast<void**>(service_.Put()));
  if (FAILED(created) || !service_) {
    lastError_ = std::string(kNoBurnServiceText) + ErrorText(created);
    return;
  }
  BOOL hasRecorder = FALSE;
  if (FAILED(service_->HasRecordableDrive(&hasRecorder)) || !hasRecorder) {
    lastError_ = kNoBurnerText;
    return;
  }
  wchar_t drive[4] = {};
  if (FAILED(service_->GetRecorderDriveLetter(drive, 4))) {
    lastError_ = kRecordingOffText;
    return;
  }
  // A root such as "E:\" and its terminator fill the four characters; wcsnlen keeps the read
  // within them.
  burnerDrive_ = Utf8FromWide(std::wstring_view(drive, wcsnlen(drive, 4)));
  equipped_ = true;
}

StagingClearResult ShellCdBurner::ClearFiles() {
  const StagingClearResult result = ClearStagingFolder(burnArea_, burning_);
  // A successful clear leaves an earlier error text in place.
  if (!result.Cleared()) lastError_ = result.ErrorText();
  return result;
}

bool ShellCdBurner::CopyToStagingArea(const fs::path& file) {
  return !burnArea_.empty() && ShellCopyIntoFolder(file, burnArea_);
}

void ShellCdBurner::Burn() {
  if (service_) service_->Burn(owner_);
}

// --- the test writer ----------------------------------------------------------

fs::path RecordingCdBurner::RecordFile(const fs::path& stagingFolder) {
  // Appending with += adds no separator: C:\Stage gives C:\Stage.burn.txt beside the folder, so
  // the record is neither emptied nor listed with the staged files.
  fs::path record = stagingFolder;
  record += L".burn.txt";
  return record;
}

fs::path RecordingCdBurner::UnpluggedMarker(const fs::path& stagingFolder) {
  fs::path marker = stagingFolder;
  marker += L".unplugged";
  return marker;
}

RecordingCdBurner::RecordingCdBurner(HWND owner, fs::path stagingFolder)
    : owner_(owner), staging_(std::move(stagingFolder)) {
  // Passing an error code keeps exists from throwing; a marker that cannot be examined counts as
  // absent.
  std::error_code error;
  if (!owner || !IsWindow(owner)) {
    lastError_ = kOwnerMissingText;
  } else if (fs::exists(UnpluggedMarker(staging_), error)) {
    lastError_ = kNoBurnerText;
  } else {
    equipped_ = true;
  }
}

StagingClearResult RecordingCdBurner::ClearFiles() {
  // Burn() is finished when it returns here, so there is never a burn to protect the folder from.
  const StagingClearResult result = ClearStagingFolder(staging_, false);
  if (!result.Cleared()) lastError_ = result.ErrorText();
  return result;
}

bool RecordingCdBurner::CopyToStagingArea(const fs::path& file) { return ShellCopyIntoFolder(file, staging_); }

void RecordingCdBurner::Burn() {
  std::vector<std::string> names;
  std::error_code error;
  // A staging folder that cannot be listed ends the loop without throwing, and the line is then
  // written with no names.
  for (fs::directory_iterator it(staging_, error), end; !error && it != end; it.increment(error)) {
    names.push_back(Utf8FromPath(it->path().filename()));
  }
  // The order of a directory listing is unspecified; sorting makes the line repeatable. Capitals
  // come first, so a window titled Main gives "burn from Main: Sea.exe, autorun.inf".
  std::sort(names.begin(), names.end());
  std::string line = "burn from " + Utf8FromWide(win::WindowText(owner_)) + ":";
  for (size_t i = 0; i < names.size(); ++i) line += (i ? ", " : " ") + names[i];
  // Binary mode keeps the CR LF from being expanded again on Windows, and app keeps the lines of
  // earlier burns.
  std::ofstream(RecordFile(staging_), std::ios::binary | std::ios::app) << line << "\r\n";
}

std::unique_ptr<CdBurner> CreateCdBurner(HWND owner) {
  // A variable that is set but empty counts as not set.
  if (const wchar_t* staging = _wgetenv(L"GD_TEST_CD_STAGING"); staging && *staging) {
    return std::make_unique<RecordingCdBurner>(owner, fs::path(staging));
  }
  return std::make_unique<ShellCdBurner>(owner);
}

}  // namespace gd
