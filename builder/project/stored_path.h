// Paths as the project file stores them, turned into file-system paths.
//
// A project file holds single-byte text. Files written by earlier versions hold
// paths in the system code page, which cannot name a folder in letters outside it;
// paths chosen now are stored as UTF-8 bytes. Reading tells the two apart: text
// that is well-formed UTF-8 (plain ASCII included) is UTF-8, anything else is the
// code page. Code-page text that happens to be well-formed UTF-8 needs two or more
// bytes above 127 in a row in a pattern ordinary words rarely form ("Ã©").
#pragma once

#include <filesystem>
#include <string_view>

namespace gd {

std::filesystem::path StoredPath(std::string_view stored);

}  // namespace gd
