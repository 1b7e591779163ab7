// The runtime's file calls with folders named in letters the ANSI code page may
// lack (the e2e scenario runs the same under a single-byte code page).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "package/binary_file.h"
#include "package/utf8_text.h"
#include "saver/music/playlist_store.h"
#include "saver/settings/registry_store.h"
#include "saver/window/media_file.h"
#include "saver/window/temp_folder.h"

namespace gd {
namespace {

// Asks the system directly with a wide path, so the answer does not depend on the file classes
// under test.
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Points TMP and TEMP at a new folder for the test's length, then puts them back.
class TempFolderNamed {
 public:
  // The base path is read before the variables change, because GetTempPathW itself looks at TMP
  // and then TEMP. The process id keeps test runs that overlap in separate folders.
  explicit TempFolderNamed(const std::wstring& name) {
    wchar_t base[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, base);
    folder_ = std::wstring(base) + name + L" " + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
    for (const wchar_t* variable : {L"TMP", L"TEMP"}) {
      wchar_t value[MAX_PATH + 1] = {};
      // Saved in the order TMP, TEMP; the destructor relies on these positions.
      saved_.push_back(GetEnvironmentVariableW(variable, value, MAX_PATH + 1) ? value : L"");
      SetEnvironmentVariableW(variable, folder_.c_str());
    }
  }
  ~TempFolderNamed() {
    SetEnvironmentVariableW(L"TMP", saved_[0].c_str());
    SetEnvironmentVariableW(L"TEMP", saved_[1].c_str());
    // Removes only an empty folder, so a test has to delete its files before this object goes.
    RemoveDirectoryW(folder_.c_str());
  }
  const std::wstring& Folder() const { return folder_; }

 private:
  std::wstring folder_;
  std::vector<std::wstring> saved_;
};

TEST(UnicodePaths, TemporaryFilesAreUnpackedIntoAndDeletedFromAFolderOfAnyScript) {
  for (const std::wstring name : {L"Фото 写真", L"Ελληνικά", L"plain"}) {
    // Lives for one pass of the loop: the variables are restored before the next name is tried,
    // otherwise each folder would be made inside the previous one.
    const TempFolderNamed temp(name);
    const std::filesystem::path folder = TempFolder();
    ASSERT_EQ(folder.wstring(), temp.Folder() + L"\\") << "code page " << GetACP();

    const std::filesystem::path file = folder / "SSIMG.JPG";
    OutputFile out = OutputFile::Create(file);
    const uint8_t bytes[] = {1, 2, 3};
    ASSERT_TRUE(out.Write(bytes));
    ASSERT_TRUE(out.Close());
    // Built from the wide folder name rather than from `file`, so a name mangled on the way
    // through TempFolder could not match itself here.
    const std::wstring onDisk = temp.Folder() + L"\\SSIMG.JPG";
    ASSERT_TRUE(Exists(onDisk));
    EXPECT_EQ(InputFile::Open(file).Size(), 3);

    DeleteMediaFile(file);
    EXPECT_FALSE(Exists(onDisk));
  }
}

TEST(UnicodePaths, TheOwnPlaylistKeepsPathsOfAnyScriptInTheRegistry) {
  // The process id gives the run a key of its own, and the playlist lies below it, so deleting
  // `key` at the end removes both.
  const std::string key = SettingsKeyPath("Unicode Playlist " + std::to_string(GetCurrentProcessId()));
  const std::string playlistKey = key + kPlayListSubkey;
  const std::vector<std::string> written = {"C:\\Музыка\\песня.wav", "D:\\音楽\\歌.mp3", "E:\\plain.wav"};
  {
    // The inner scope destroys the writing store first, so the list is read back through a newly
    // opened one.
    auto store = RegistryStore::Create(playlistKey);
    ASSERT_TRUE(store);
    WriteOwnPlaylist(*store, written);
  }
  const auto store = RegistryStore::Open(playlistKey);
  ASSERT_TRUE(store);
  EXPECT_EQ(ReadOwnPlaylist(*store), written);
  // Stored as the letters themselves, as any other program reads them.
  wchar_t value[64] = {};
  DWORD size = sizeof value;
  // Widens char by char, which is a true conversion only while the key path is plain ASCII.
  const std::wstring subkey(playlistKey.begin(), playlistKey.end());
  // Value names count from 0, so item1 is the second path written. The flag makes the call fail
  // for a value that is not a string, and `size` goes in as bytes, not characters.
  ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, subkey.c_str(), L"item1", RRF_RT_REG_SZ, nullptr, value, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(std::wstring(value), L"D:\\音楽\\歌.mp3");
  RegDeleteTreeW(HKEY_CURRENT_USER, std::wstring(key.begin(), key.end()).c_str());
}

}  // namespace
}  // namespace gd
