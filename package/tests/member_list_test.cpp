/*
 * Checks how the mask paths of a project's items become one list without duplicates plus an index
 * into it for each item. Paths are compared without case and listed in lower case; -1 stands for
 * no entry.
 */
#include "package/member_list.h"

#include <gtest/gtest.h>

#include <set>

namespace gd {
namespace {

struct Case {
  const char* name;
  std::string defaultPath;
  std::vector<std::string> items;
  std::vector<std::string> expectedPaths;
  std::vector<int32_t> expectedIndexes;
};

TEST(MemberList, SharesEntriesAndAppliesTheDefault) {
  const std::set<std::string> existing = {"C:\\Masks\\Round.bmp", "C:\\Masks\\Star.png"};
  // This lookup is case-sensitive, so the default must be asked for as spelt, before lowering, or
  // Round.bmp would count as missing. Item paths need not exist: B.png is not in the set and still
  // gets an entry.
  const auto exists = [&](const std::string& p) { return existing.count(p) > 0; };

  const Case cases[] = {
      {"no masks at all", "", {"", ""}, {}, {-1, -1}},
      {"same path in different case shares one entry",
       "",
       {"C:\\Masks\\Star.png", "", "c:\\masks\\STAR.PNG"},
       {"c:\\masks\\star.png"},
       {0, -1, 0}},
      {"existing default is entry 0 and fills items without a mask",
       "C:\\Masks\\Round.bmp",
       {"", "C:\\Masks\\Star.png", "C:\\MASKS\\ROUND.BMP"},
       {"c:\\masks\\round.bmp", "c:\\masks\\star.png"},
       {0, 1, 0}},
      {"missing default makes no entry and items without a mask get -1",
       "C:\\Masks\\Gone.bmp",
       {"", "C:\\Masks\\Star.png"},
       {"c:\\masks\\star.png"},
       {-1, 0}},
      {"item masks keep first-seen order",
       "",
       {"B.png", "A.png", "b.PNG"},
       {"b.png", "a.png"},
       {0, 1, 0}},
  };
  for (const Case& c : cases) {
    const MemberList list = BuildMemberList(c.defaultPath, c.items, exists);
    EXPECT_EQ(list.paths, c.expectedPaths) << c.name;
    EXPECT_EQ(list.indexOfItem, c.expectedIndexes) << c.name;
  }
}

}  // namespace
}  // namespace gd
