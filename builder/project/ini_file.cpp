/*
 * Reads INI text into sections and entries in a single pass, then answers lookups by linear search
 * in file order. Load reads the file's bytes and hands them to Parse, which skips lines it cannot
 * use instead of failing.
 */
#include "builder/project/ini_file.h"

#include <algorithm>
#include <fstream>

#include "package/ascii_case.h"

namespace gd {

namespace {

constexpr size_t kMaxValueLength = 2047;
// Language files are small; a larger file is read up to this size only.
constexpr std::streamsize kMaxFileSize = 8 << 20;

// Only spaces and tabs are cut, and the result still points into the caller's text.
std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  std::optional<size_t> current;  // entries before any section belong nowhere
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    // CR LF counts as one line end, so the LF after a CR is passed over.
    if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;

    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const size_t close = line.find(']');
      // In "[Main]" the bracket is at 5, so 4 characters are taken from 1. Without a closing
      // bracket the name runs to the end of the line.
      const std::string name(Trim(line.substr(1, close == std::string_view::npos ? line.npos : close - 1)));
      const auto found = std::find_if(ini.sections_.begin(), ini.sections_.end(),
                                      [&](const Section& s) { return EqualsNoCase(s.name, name); });
      // An index stays valid when push_back moves the sections. For a new name it equals the old
      // size, which is where the section is then added; a repeated name continues the first
      // section.
      current = static_cast<size_t>(found - ini.sections_.begin());
      if (found == ini.sections_.end()) ini.sections_.push_back(Section{name, {}});
      continue;
    }
    const size_t eq = line.find('=');
    if (!current || eq == std::string_view::npos) continue;
    std::string_view value = Trim(line.substr(eq + 1));
    ini.sections_[*current].entries.push_back({std::string(Trim(line.substr(0, eq))),
                                std::string(value.substr(0, kMaxValueLength))});
  }
  return ini;
}

std::optional<IniFile> IniFile::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(static_cast<size_t>(kMaxFileSize), '\0');
  in.read(text.data(), kMaxFileSize);
  // A file shorter than the buffer sets the end and fail bits, which is normal here; only the bad
  // bit means a read error.
  if (in.bad()) return std::nullopt;
  text.resize(static_cast<size_t>(in.gcount()));
  return Parse(text);
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  for (const auto& s : sections_)
    if (EqualsNoCase(s.name, name)) return &s;
  return nullptr;
}

// An entry with an empty value looks the same to the caller as a missing one.
std::string IniFile::Value(std::string_view section, std::string_view key) const {
  if (const Section* s = FindSection(section))
    for (const auto& e : s->entries)
      if (EqualsNoCase(e.key, key)) return e.value;
  return {};
}

}  // namespace gd
