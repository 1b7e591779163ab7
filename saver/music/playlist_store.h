// The user's own playlist in the store: string values "item0", "item1", ... with
// one full path each. Reading stops at the first missing number.
#pragma once

#include <string>
#include <vector>

#include "saver/settings/settings_store.h"

namespace gd {

// The name of the store's subkey, below the screensaver's key, that holds the list.
inline constexpr char kPlayListSubkey[] = "\\PlayList";

// Every entry up to the first missing number; empty values stay as empty entries.
// A value of the wrong type ends the list like a missing one.
std::vector<std::string> ReadOwnPlaylist(const SettingsStore& store);

// Writes "item" + i for every entry, then removes "item" + count so a reader stops
// there. Higher numbers may remain; they are never read.
void WriteOwnPlaylist(SettingsStore& store, const std::vector<std::string>& entries);

}  // namespace gd
