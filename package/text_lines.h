// The lines of a text as every stored text has them (the media and music lists
// of a project, a label, a readme): a line ends at CR LF, a lone CR or a lone LF,
// and a final line break adds no line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gd {

// The lines, pointing into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);
// The same lines as strings of their own.
std::vector<std::string> LinesOf(std::string_view text);

}  // namespace gd
