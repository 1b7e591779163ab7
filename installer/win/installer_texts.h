// The installer's texts in the setup's language: English texts are the keys of
// the translation table the setup carries (package/language_table.h).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace gd::installer {

std::wstring Text(std::string_view english);
// The translated text with "%1" replaced by `value`.
std::wstring TextWith(std::string_view english, const std::wstring& value);
// Translates the texts of a dialog's buttons and static texts, whose English
// texts in the resource script are the keys.
void TranslateControlTexts(HWND dialog);

// Reports a failure: always on the standard error of whoever started the
// setup (a console or a pipe), and in a message box unless the setup is silent.
void ReportError(const std::wstring& message, bool silent, HWND owner = nullptr);

}  // namespace gd::installer
