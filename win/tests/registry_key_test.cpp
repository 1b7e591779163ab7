// The registry key owner against the real (Wine) registry: opening does not
// create, values read back with their types checked, string values end at
// their terminator and are not expanded, and a key closes when its owner goes.
#include "win/registry_key.h"

#include <gtest/gtest.h>

#include <string>

namespace gd::win {
namespace {

// Gives each test a scratch key under the current user and removes it with its subkeys afterwards.
// The process id in the path keeps test runs going on at the same time apart. Tests hold their
// keys in locals, which close before TearDown runs.
class RegistryKeyTest : public ::testing::Test {
 protected:
  const std::wstring path = L"Software\\Glimmerdeck\\Registry Key Test " + std::to_wstring(GetCurrentProcessId());
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str()); }
};

TEST_F(RegistryKeyTest, OpeningAMissingKeyDoesNotCreateIt) {
  EXPECT_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, path));
  // Asked twice: a first Open that created the key would make this one succeed.
  EXPECT_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, path));
  // The temporary owner closes its handle at the end of the statement; the key itself stays in the
  // registry.
  ASSERT_TRUE(RegistryKey::Create(HKEY_CURRENT_USER, path));
  EXPECT_TRUE(RegistryKey::Open(HKEY_CURRENT_USER, path));
}

TEST_F(RegistryKeyTest, ValuesReadBackWithTheirTypesChecked) {
  {
    RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, path);
    ASSERT_TRUE(key);
    EXPECT_TRUE(key.SetString(L"Title", L"M\u00E9duse \u6D77"));
    EXPECT_TRUE(key.SetDword(L"Seconds", 75));
  }
  // The writing owner has gone with its block, so these reads go through a fresh handle with read
  // access alone.
  RegistryKey key = RegistryKey::Open(HKEY_CURRENT_USER, path);
  ASSERT_TRUE(key);
  std::wstring text;
  DWORD number = 0;
  EXPECT_EQ(key.ReadString(L"Title", text), RegistryKey::Read::kOk);
  EXPECT_EQ(text, L"M\u00E9duse \u6D77");
  EXPECT_EQ(key.String(L"Title"), text);
  EXPECT_EQ(key.ReadDword(L"Seconds", number), RegistryKey::Read::kOk);
  EXPECT_EQ(number, 75u);
  EXPECT_EQ(key.ReadDword(L"Title", number), RegistryKey::Read::kWrongType);
  EXPECT_EQ(key.ReadString(L"Seconds", text), RegistryKey::Read::kWrongType);
  EXPECT_EQ(key.String(L"Seconds"), L"");
  EXPECT_EQ(key.ReadString(L"Nothing", text), RegistryKey::Read::kAbsent);
  EXPECT_EQ(key.ReadDword(L"Nothing", number), RegistryKey::Read::kAbsent);
  // Opened for reading only: nothing is written through it.
  EXPECT_FALSE(key.SetDword(L"Seconds", 5));
  EXPECT_FALSE(key.DeleteValue(L"Seconds"));
  RegistryKey writable = RegistryKey::Open(HKEY_CURRENT_USER, path, KEY_READ | KEY_WRITE);
  EXPECT_TRUE(writable.DeleteValue(L"Seconds"));
  EXPECT_FALSE(writable.DeleteValue(L"Seconds"));
  EXPECT_EQ(key.ReadDword(L"Seconds", number), RegistryKey::Read::kAbsent);
}

TEST_F(RegistryKeyTest, StringsEndAtTheirTerminatorAndStayUnexpanded) {
  RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, path);
  ASSERT_TRUE(key);
  struct Case {
    const wchar_t* name;
    DWORD type;
    std::wstring stored;  // as written, terminators included
    std::wstring read;
  };
  // The first case holds 7 units and reads as 3, stopping at the inner terminator; the second has
  // no terminator, so the value's size ends it.
  const Case cases[] = {
      {L"Inner terminator", REG_SZ, std::wstring(L"Sea\0Sky", 7), L"Sea"},
      {L"No terminator", REG_SZ, std::wstring(L"Tide", 4), L"Tide"},
      {L"Odd size", REG_SZ, std::wstring(L"Ab", 2), L"Ab"},
      {L"Expandable", REG_EXPAND_SZ, std::wstring(L"%SystemRoot%\\x", 15), L"%SystemRoot%\\x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name);
    DWORD bytes = static_cast<DWORD>(c.stored.size() * sizeof(wchar_t));
    // The value is then 5 bytes: ReadString makes room for 3 units and uses 5 / 2 = 2. The extra
    // byte comes from the string's own terminator, so it lies within its memory.
    if (std::wstring(c.name) == L"Odd size") bytes += 1;  // a stray byte beyond the last character
    // Written without SetString, which stores REG_SZ with a full terminator and could not make
    // these cases.
    ASSERT_EQ(RegSetValueExW(key.Get(), c.name, 0, c.type, reinterpret_cast<const BYTE*>(c.stored.c_str()), bytes),
              ERROR_SUCCESS);
    std::wstring text;
    EXPECT_EQ(key.ReadString(c.name, text), RegistryKey::Read::kOk);
    EXPECT_EQ(text, c.read);
  }
}

TEST_F(RegistryKeyTest, TheKeyClosesWithItsLastOwner) {
  RegistryKey first = RegistryKey::Create(HKEY_CURRENT_USER, path);
  ASSERT_TRUE(first);
  // A bare copy of the handle, kept to try it after its owner has closed it.
  const HKEY handle = first.Get();
  RegistryKey second = std::move(first);
  EXPECT_FALSE(first);
  EXPECT_EQ(second.Get(), handle);
  EXPECT_TRUE(second.SetDword(L"Loop", 1));
  // Move assignment closes the handle held before taking the empty one.
  second = RegistryKey();
  EXPECT_FALSE(second);
  // The handle is closed: the system no longer takes it.
  EXPECT_NE(RegSetValueExW(handle, L"Loop", 0, REG_DWORD, reinterpret_cast<const BYTE*>(L"\1\0"), 4), ERROR_SUCCESS);
}

}  // namespace
}  // namespace gd::win
