// A label's font style bits, as stored in projects and packages: underline is
// the lowest bit, not bold.
#pragma once

namespace gd {

enum FontStyle : int {
  kUnderline = 1,
  kBold = 2,
  kItalic = 4,
  kStrikeOut = 8,
};

}  // namespace gd
