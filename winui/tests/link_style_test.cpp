// The link style owns the font its control draws with.
#include <windows.h>

#include <gtest/gtest.h>

#include <type_traits>

#include "winui/dialog.h"

namespace gd::win {
namespace {

// A copy would delete the control's font a second time; a move would leave the
// control drawing with a font owned by an object it does not know.
static_assert(!std::is_copy_constructible_v<LinkStyle>);
static_assert(!std::is_copy_assignable_v<LinkStyle>);
static_assert(!std::is_move_constructible_v<LinkStyle>);
static_assert(!std::is_move_assignable_v<LinkStyle>);

}  // namespace
}  // namespace gd::win
