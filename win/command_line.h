// The program's own command line, read wide so that every letter of a path
// survives whatever the system's code page is.
#pragma once

#include <string>
#include <vector>

namespace gd::win {

// The arguments after the program's name, split as the system splits them, in UTF-8.
std::vector<std::string> CommandLineArguments();

}  // namespace gd::win
