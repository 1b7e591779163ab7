#include "builder/ui/web_address.h"

namespace gd {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";

}  // namespace

std::string WebsiteWithPrefix(std::string_view address) {
  // An https address keeps its own scheme: "http://https://..." opens nothing.
  if (address.empty() || StartsWithNoCase(address, kHttp) || StartsWithNoCase(address, kHttps)) {
    return std::string(address);
  }
  return std::string(kHttp) + std::string(address);
}

bool IsOpenableWebAddress(std::string_view address) {
  std::string_view rest;
  if (StartsWithNoCase(address, kHttp)) {
    rest = address.substr(kHttp.size());
  } else if (StartsWithNoCase(address, kHttps)) {
    rest = address.substr(kHttps.size());
  } else {
    return false;
  }
  // A host must follow the scheme.
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
  for (const char c : rest) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as below a blank.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || byte == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == '`') return false;
  }
  return true;
}

}  // namespace gd
