/*
 * Decides by plain text checks which strings count as web addresses. WebsiteAddress may add a
 * scheme and rejects only empty texts and control characters; WebAddress demands the scheme, a
 * host and no forbidden character.
 */
#include "package/web_address.h"

#include <algorithm>

namespace gd {

namespace {

// `prefix` must be given in lower case, because only the letters of `text` are folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return p == (t >= 'A' && t <= 'Z' ? t + ('a' - 'A') : t);
         });
}

bool HasControlCharacters(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

bool NamesWebScheme(std::string_view text) {
  return StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://");
}

bool BreaksOutOfAnArgument(char c) {
  return c == ' ' || c == '"' || c == '<' || c == '>' || c == '\\' || c == '`';
}

}  // namespace

std::optional<std::string> WebsiteAddress(std::string_view text) {
  if (text.empty() || HasControlCharacters(text)) return std::nullopt;
  if (NamesWebScheme(text)) return std::string(text);
  return "http://" + std::string(text);
}

std::optional<std::string> WebAddress(std::string_view text) {
  if (!NamesWebScheme(text) || HasControlCharacters(text)) return std::nullopt;
  if (std::any_of(text.begin(), text.end(), BreaksOutOfAnArgument)) return std::nullopt;
  // A host follows the scheme.
  const std::string_view rest = text.substr(text.find("//") + 2);
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return std::nullopt;
  return std::string(text);
}

}  // namespace gd
