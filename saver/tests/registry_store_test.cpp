// The registry store against the real (Wine) registry.
#include "saver/settings/registry_store.h"

#include <gtest/gtest.h>

#include "saver/settings/loaded_settings.h"

namespace gd {
namespace {

// Gives each test its own key: the process id in the name keeps parallel runs apart, and TearDown
// deletes the whole tree even after a failed ASSERT has left the test early.
class RegistryStoreTest : public ::testing::Test {
 protected:
  const std::string key = SettingsKeyPath("Registry Test " + std::to_string(GetCurrentProcessId()));
  void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str()); }
};

TEST_F(RegistryStoreTest, MissingKeyIsNotCreatedByOpening) {
  EXPECT_FALSE(RegistryStore::Open(key));
  HKEY h = nullptr;
  // Asks the registry directly, because a second Open could not tell a missing key from one the
  // first Open had just made.
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h), ERROR_SUCCESS);
}

TEST_F(RegistryStoreTest, WrittenSettingsReadBackAndTypesAreChecked) {
  LoadedSettings written;
  written.Seconds = 75;
  written.Effect = std::string("\x01\x10\x78", 3);
  written.Loop = true;
  {
    // The inner block ends the writing store first, so the values below are read through a newly
    // opened one.
    auto store = RegistryStore::Create(key);
    ASSERT_TRUE(store);
    ASSERT_TRUE(WriteStoredSettings(*store, written));
  }
  auto store = RegistryStore::Open(key);
  ASSERT_TRUE(store);
  LoadedSettings read;
  ASSERT_TRUE(ApplyStoredSettings(*store, read));
  EXPECT_EQ(read.Seconds, 75);
  EXPECT_EQ(read.Effect, written.Effect);
  EXPECT_TRUE(read.Loop);

  // "Loop" as a string: the wrong type. (The opened store is read-only.)
  EXPECT_FALSE(store->WriteString("Loop", "1"));
  ASSERT_TRUE(RegistryStore::Create(key)->WriteString("Loop", "1"));
  int32_t number = 0;
  EXPECT_EQ(store->ReadInteger("Loop", number), SettingsStore::Read::kWrongType);
  // One value of the wrong type is enough for false, though Seconds and Effect are still stored
  // properly.
  EXPECT_FALSE(ApplyStoredSettings(*store, read));
  std::string text;
  EXPECT_EQ(store->ReadString("Nothing", text), SettingsStore::Read::kAbsent);
}

}  // namespace
}  // namespace gd
