// The shared lists of masks and entering sounds: each distinct file is stored
// once, and items refer to it by index.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gd {

struct MemberList {
  std::vector<std::string> paths;     // lower case, in entry order
  std::vector<int32_t> indexOfItem;   // per item: entry index or -1
};

// `defaultPath` becomes entry 0 when set and `fileExists` says it exists; an item
// with an empty path then gets 0, otherwise -1. Paths are compared without case.
MemberList BuildMemberList(const std::string& defaultPath, const std::vector<std::string>& itemPaths,
                           const std::function<bool(const std::string&)>& fileExists);

}  // namespace gd
