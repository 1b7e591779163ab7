/*
 * Converts the process's wide command line to UTF-8 strings.
 */
#include "win/command_line.h"

#include <windows.h>
#include <shellapi.h>

#include "package/utf8_text.h"

namespace gd::win {

std::vector<std::string> CommandLineArguments() {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  // Index 0 is the program's name; a failed split gives a null argv and an empty list.
  for (int i = 1; argv && i < count; ++i) arguments.push_back(Utf8FromWide(argv[i]));
  LocalFree(argv);
  return arguments;
}

}  // namespace gd::win
