// Checks that a copy derived from the settings table carries each row to its
// own member and to no other: one row at a time gets a mark, every other row
// stays at its zero value, and the copy must show exactly that picture.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>

#include "package/settings_table.h"

namespace gd::testing {

// A value no row starts with: set for a flag, a number told by the row for an integer.
template <class T>
T MarkOf(size_t row) {
  if constexpr (std::is_same_v<T, bool>) return true;
  else if constexpr (std::is_same_v<T, std::string>) return "mark " + std::to_string(row);
  else return static_cast<T>(1000 + row);
}

// Gives row `marked` its mark in the source record.
template <class Links, class From>
void MarkRow(const Links& links, size_t marked, From& from) {
  size_t row = 0;
  ForEachLink(links, [&](const auto& link) {
    using T = typename std::decay_t<decltype(link)>::Value;
    if (row++ == marked) from.*link.from = MarkOf<T>(marked);
  });
}

// Expects row `marked` to hold its mark in the target record and every other row its zero value.
template <class Links, class To>
void ExpectOnlyRowMarked(const Links& links, size_t marked, const To& to) {
  size_t row = 0;
  ForEachLink(links, [&](const auto& link) {
    using T = typename std::decay_t<decltype(link)>::Value;
    const T expected = row == marked ? MarkOf<T>(marked) : T{};
    EXPECT_EQ(to.*link.to, expected) << "row " << row << " after marking row " << marked;
    ++row;
  });
}

// Puts every linked member of the source record at its zero value.
template <class Links, class From>
void ClearRows(const Links& links, From& from) {
  ForEachLink(links, [&](const auto& link) { from.*link.from = {}; });
}

template <class Links>
constexpr size_t RowCount(const Links&) {
  return std::tuple_size_v<Links>;
}

}  // namespace gd::testing
