/*
 * Brings a stored path to UTF-8, converting only when needed, then builds the path.
 */
#include "builder/project/stored_path.h"

#include "package/code_page_text.h"
#include "package/utf8_text.h"

namespace gd {

std::filesystem::path StoredPath(std::string_view stored) {
  if (IsUtf8(stored)) return PathFromUtf8(stored);
  return PathFromUtf8(Utf16ToUtf8(CodePageToUtf16(stored)));
}

}  // namespace gd
