/*
 * Merges paths that differ only in ASCII case into one list and gives every item an index into it.
 * With an existing default "a.png", the items "", "B.png" and "b.PNG" get 0, 1 and 1.
 */
#include "package/member_list.h"

#include <algorithm>

#include "package/ascii_case.h"

namespace gd {

MemberList BuildMemberList(const std::string& defaultPath, const std::vector<std::string>& itemPaths,
                           const std::function<bool(const std::string&)>& fileExists) {
  MemberList list;
  const bool hasDefault = !defaultPath.empty() && fileExists(defaultPath);
  if (hasDefault) list.paths.push_back(LowerAscii(defaultPath));

  for (const std::string& path : itemPaths) {
    if (path.empty()) {
      list.indexOfItem.push_back(hasDefault ? 0 : -1);
      continue;
    }
    const std::string lower = LowerAscii(path);
    auto found = std::find(list.paths.begin(), list.paths.end(), lower);
    if (found == list.paths.end()) {
      list.paths.push_back(lower);
      // push_back may reallocate and invalidate `found`, so it is taken again.
      found = list.paths.end() - 1;
    }
    list.indexOfItem.push_back(static_cast<int32_t>(found - list.paths.begin()));
  }
  return list;
}

}  // namespace gd
