/*
 * Checks the user's own playlist, stored as numbered values item0, item1 and so on. No length is
 * stored: reading counts up until a number is missing or is not a string, so writing must leave a
 * gap behind the last entry.
 */
#include "saver/music/playlist_store.h"

#include <gtest/gtest.h>

#include "saver/tests/fake_settings_store.h"

namespace gd {
namespace {

using Entries = std::vector<std::string>;

TEST(PlaylistStore, ShorteningFiveToTwoLeavesThreeAndFourUnread) {
  testing::FakeSettingsStore store;
  WriteOwnPlaylist(store, {"a", "b", "c", "d", "e"});
  WriteOwnPlaylist(store, {"x", "y"});
  // Only the value right after the new end is removed. The old item3 and item4 stay in the store,
  // but reading stops at the gap and never reaches them.
  EXPECT_FALSE(store.values.contains("item2"));
  EXPECT_EQ(std::get<std::string>(store.values.at("item3")), "d");
  EXPECT_EQ(std::get<std::string>(store.values.at("item4")), "e");
  EXPECT_EQ(ReadOwnPlaylist(store), (Entries{"x", "y"}));
}

TEST(PlaylistStore, ReadingStopsAtTheFirstMissingOrWrongNumber) {
  struct Case {
    const char* what;
    std::map<std::string, std::variant<int32_t, std::string>> values;
    Entries read;
  } cases[] = {
      {"empty store", {}, {}},
      {"gap at 1", {{"item0", "a"}, {"item2", "c"}}, {"a"}},
      {"empty value kept", {{"item0", ""}, {"item1", "b"}}, {"", "b"}},
      {"wrong type ends the list", {{"item0", "a"}, {"item1", 7}, {"item2", "c"}}, {"a"}},
  };
  for (auto& c : cases) {
    testing::FakeSettingsStore store;
    store.values = c.values;
    EXPECT_EQ(ReadOwnPlaylist(store), c.read) << c.what;
  }
}

}  // namespace
}  // namespace gd
