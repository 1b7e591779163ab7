// A link style stands for one control.
#include <windows.h>

#include <gtest/gtest.h>

#include <type_traits>

#include "winui/dialog.h"

namespace gd::win {
namespace {

// A copy or a moved-from object would be a second, stale owner drawing the same
// control (and, while the style owned the control's font, deleted it twice).
static_assert(!std::is_copy_constructible_v<LinkStyle>);
static_assert(!std::is_copy_assignable_v<LinkStyle>);
static_assert(!std::is_move_constructible_v<LinkStyle>);
static_assert(!std::is_move_assignable_v<LinkStyle>);

}  // namespace
}  // namespace gd::win
