// What accessibility clients (screen readers, UI Automation) are told about
// the rows of an owner-drawn list box whose rows carry no text of their own:
// each row's name, its place on screen, whether it is selected or has the
// keyboard. The list answers WM_GETOBJECT with it; the system's own answer
// knows nothing of what the rows show.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace gd::win {

struct AccessibleRows {
  // What a client reads as the row's name ("sea.jpg, C:\Pictures, Harbour").
  std::function<std::wstring(size_t row)> name;
};

// The answer to the list box's WM_GETOBJECT: its rows as accessible objects
// for OBJID_CLIENT, nothing (the system answers) for any other object.
std::optional<LRESULT> AnswerAccessibleRows(HWND list, WPARAM wp, LPARAM lp, const AccessibleRows& rows);

}  // namespace gd::win
