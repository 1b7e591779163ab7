/*
 * Accepts or rejects text as a web address by two tests, the scheme in front and control
 * characters; the public functions differ in what they do with a text that names no scheme.
 */
#include "saver/exit/web_address.h"

#include <algorithm>

namespace gd {

namespace {

// Only the letters of `text` are lowered, so `prefix` must be passed in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return p == (t >= 'A' && t <= 'Z' ? t + ('a' - 'A') : t);
         });
}

bool HasControlCharacters(std::string_view text) {
  // Without the cast, bytes above 127 could be negative as plain char and would count as below 32.
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

bool NamesWebScheme(std::string_view text) {
  return StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://");
}

}  // namespace

std::optional<std::string> WebsiteAddress(std::string_view text) {
  if (text.empty() || HasControlCharacters(text)) return std::nullopt;
  if (NamesWebScheme(text)) return std::string(text);
  return "http://" + std::string(text);
}

std::optional<std::string> WebAddress(std::string_view text) {
  if (!NamesWebScheme(text) || HasControlCharacters(text)) return std::nullopt;
  return std::string(text);
}

}  // namespace gd
