/*
 * Maps a list of paths to numbered values and back, with a gap in the numbers as the end mark.
 */
#include "saver/music/playlist_store.h"

namespace gd {

namespace {

std::string ItemName(size_t index) { return "item" + std::to_string(index); }

}  // namespace

std::vector<std::string> ReadOwnPlaylist(const SettingsStore& store) {
  std::vector<std::string> entries;
  std::string value;
  while (store.ReadString(ItemName(entries.size()), value) == SettingsStore::Read::kOk) {
    entries.push_back(value);
  }
  return entries;
}

void WriteOwnPlaylist(SettingsStore& store, const std::vector<std::string>& entries) {
  for (size_t i = 0; i < entries.size(); ++i) store.WriteString(ItemName(i), entries[i]);
  // A list cut from five entries to two deletes item2, which puts the old item3 and item4 out of
  // reach.
  store.DeleteValue(ItemName(entries.size()));
}

}  // namespace gd
