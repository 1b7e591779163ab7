/*
 * Builds effect selections as raw bytes and converts them to and from hexadecimal text, two digits
 * a byte. Neither direction checks that a number is an existing effect.
 */
#include "builder/project/effect_selection.h"

namespace gd {

std::string AllEffects() {
  std::string all;
  for (int n = 1; n <= kEffectCount; ++n) all.push_back(static_cast<char>(n));
  return all;
}

std::string SelectionToHex(std::string_view selection) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(selection.size() * 2);
  for (char c : selection) {
    // A plain char may be signed, and a byte from 0x80 up would then give a negative index.
    const auto b = static_cast<unsigned char>(c);
    hex.push_back(kDigits[b >> 4]);
    hex.push_back(kDigits[b & 15]);
  }
  return hex;
}

namespace {

// Upper-case digits only, and "0" maps to 0 by not being found.
int DigitValue(char c) {
  // 'A' is found at 9 and counts as 10, so "0A" becomes 0 * 16 + 10 = 10.
  static constexpr std::string_view kDigits = "123456789ABCDEF";
  const size_t at = kDigits.find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace

std::string HexToSelection(std::string_view hex) {
  std::string selection;
  selection.reserve(hex.size() / 2);
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    selection.push_back(static_cast<char>(DigitValue(hex[i]) * 16 + DigitValue(hex[i + 1])));
  return selection;
}

}  // namespace gd
