// The recent list in the real registry: what is stored comes back in order,
// and a key that another program or a damaged profile left garbled shows what
// is usable in it. Each test works in a key of its own under the user's.
#include "builder/ui/session/recent_projects.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "package/utf8_text.h"
#include "win/registry_key.h"

namespace gd {
namespace {

class RecentProjectsStoreTest : public ::testing::Test {
 protected:
  RecentProjectsStoreTest()
      : key_("Software\\Orvanex\\Glimmerdeck\\Tests\\recent-" + std::to_string(GetCurrentProcessId()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
  ~RecentProjectsStoreTest() override { RegDeleteTreeW(HKEY_CURRENT_USER, WideFromUtf8(key_).c_str()); }

  // Writes a value of any type and bytes, as another program could.
  void SetRaw(const std::string& name, DWORD type, const void* data, DWORD size) {
    win::RegistryKey key = win::RegistryKey::Create(HKEY_CURRENT_USER, WideFromUtf8(key_));
    ASSERT_TRUE(key);
    ASSERT_EQ(RegSetValueExW(key.Get(), WideFromUtf8(name).c_str(), 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
  }
  void SetText(const std::string& name, const std::wstring& text, DWORD type = REG_SZ) {
    SetRaw(name, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  bool HasValue(const std::string& name) const {
    const win::RegistryKey key = win::RegistryKey::Open(HKEY_CURRENT_USER, WideFromUtf8(key_));
    std::wstring ignored;
    return key && key.ReadString(WideFromUtf8(name), ignored) != win::RegistryKey::Read::kAbsent;
  }

  std::string key_;
};

TEST_F(RecentProjectsStoreTest, AStoredListComesBackInOrderAndAShorterOneLeavesNoOldEntries) {
  EXPECT_TRUE(LoadRecentProjects(key_).Paths().empty()) << "no key yet";
  RecentProjects recent;
  std::vector<std::string> expected;
  for (int i = 1; i <= 10; ++i) recent.Used("C:\\Pictures\\Sea " + std::to_string(i) + ".gdk");
  // A name beyond plain ASCII, and one with "&" (the menu doubles it, the store does not).
  recent.Used("C:\\Users\\Zo\xC3\xAB\\\xE6\xB5\xB7.gdk");
  recent.Used("D:\\Salt & Pepper.gdk");
  ASSERT_TRUE(StoreRecentProjects(recent, key_));
  EXPECT_EQ(LoadRecentProjects(key_).Paths(), recent.Paths());
  EXPECT_TRUE(HasValue("RecentProject8"));

  recent.Remove("D:\\Salt & Pepper.gdk");
  for (int i = 3; i <= 10; ++i) recent.Remove("C:\\Pictures\\Sea " + std::to_string(i) + ".gdk");
  ASSERT_EQ(recent.Paths().size(), 1u);
  ASSERT_TRUE(StoreRecentProjects(recent, key_));
  EXPECT_EQ(LoadRecentProjects(key_).Paths(), recent.Paths());
  for (int i = 2; i <= 8; ++i) EXPECT_FALSE(HasValue("RecentProject" + std::to_string(i))) << i;

  ASSERT_TRUE(StoreRecentProjects(RecentProjects(), key_));
  EXPECT_TRUE(LoadRecentProjects(key_).Paths().empty());
  EXPECT_FALSE(HasValue("RecentProject1"));
}

TEST_F(RecentProjectsStoreTest, GarbledValuesArePassedOverAndTheUsableOnesStayInOrder) {
  const DWORD number = 7;
  const BYTE binary[] = {0x43, 0x00, 0x3A, 0x00, 0x01, 0x02, 0xFF};
  const std::wstring overlong(40000, L'a');
  // RecentProject1 is missing altogether.
  SetRaw("RecentProject2", REG_DWORD, &number, sizeof number);
  SetText("RecentProject3", L"C:\\Projects\\Harbour.gdk");
  SetRaw("RecentProject4", REG_BINARY, binary, sizeof binary);
  SetText("RecentProject5", L"");
  SetText("RecentProject6", L"C:\\Projects\\Two\r\nLines.gdk");
  // Without its terminator, and an odd number of bytes: read up to where the text ends.
  const std::wstring unterminated = L"C:\\Projects\\Pier.gdk";
  SetRaw("RecentProject7", REG_SZ, unterminated.c_str(), static_cast<DWORD>(unterminated.size() * sizeof(wchar_t) + 1));
  SetText("RecentProject8", L"c:\\projects\\HARBOUR.gdk", REG_EXPAND_SZ);
  // Beyond the list, and a path too long for any file.
  SetText("RecentProject9", L"C:\\Projects\\Ninth.gdk");
  EXPECT_EQ(LoadRecentProjects(key_).Paths(),
            (std::vector<std::string>{"C:\\Projects\\Harbour.gdk", "C:\\Projects\\Pier.gdk"}));
  SetText("RecentProject1", overlong);
  SetText("RecentProject5", L"C:\\Projects\\Lighthouse.gdk");
  EXPECT_EQ(LoadRecentProjects(key_).Paths(),
            (std::vector<std::string>{"C:\\Projects\\Harbour.gdk", "C:\\Projects\\Lighthouse.gdk",
                                      "C:\\Projects\\Pier.gdk"}));

  // Stored again, the list is clean: the garbled values are replaced or gone.
  RecentProjects recent = LoadRecentProjects(key_);
  recent.Used("C:\\Projects\\New.gdk");
  ASSERT_TRUE(StoreRecentProjects(recent, key_));
  const win::RegistryKey key = win::RegistryKey::Open(HKEY_CURRENT_USER, WideFromUtf8(key_));
  std::wstring text;
  for (int i = 1; i <= 8; ++i) {
    const win::RegistryKey::Read read = key.ReadString(L"RecentProject" + std::to_wstring(i), text);
    EXPECT_EQ(read, i <= 4 ? win::RegistryKey::Read::kOk : win::RegistryKey::Read::kAbsent) << i;
  }
  EXPECT_EQ(LoadRecentProjects(key_).Paths(), recent.Paths());
}

}  // namespace
}  // namespace gd
