// Reads a project file with a tolerant tag scanner: no XML parser, no
// interpretation of the declaration or the DOCTYPE block.
#include <new>
#include <vector>

#include "package/ascii_case.h"
#include "builder/project/item_cutter.h"
#include "builder/project/project_file.h"
#include "builder/project/property_table.h"
#include "builder/project/value_codec.h"
#include "package/binary_file.h"

namespace gd {

namespace {

constexpr size_t kNone = std::string_view::npos;

template <class Record>
std::span<const Property<Record>> TableOf() {
  if constexpr (std::is_same_v<Record, ProjectRecord>)
    return ProjectProperties();
  else
    return ItemProperties();
}

template <class Record>
bool ReadItem(std::string_view content, Record& record, std::string& badElement);

bool ReadCollection(std::string_view value, TItemCollection& items, std::string& badElement) {
  items.clear();
  ItemCutter cutter{std::string(value), kItemElement};
  while (auto content = cutter.Next()) {
    ProjectItem item;
    if (!ReadItem(*content, item, badElement)) return false;
    items.push_back(std::move(item));
  }
  return true;
}

// Scans the tags of one item from left to right. Each property element sets
// its member, the last occurrence winning. Numbers and flags are read at once
// (a bad number anywhere fails the read); texts and the nested collection
// only for their last occurrence, so repeated or nested elements cannot make
// the work grow with the square of the text.
template <class Record>
bool ReadItem(std::string_view content, Record& record, std::string& badElement) {
  const auto table = TableOf<Record>();
  size_t longest = 0;
  for (const auto& p : table) longest = std::max(longest, p.name.size());

  struct Seen {
    size_t closeSearchedFrom = kNone;  // the first closing tag at or after it...
    size_t close = kNone;              // ...is here (kNone: there is none)
    size_t valueFrom = kNone;          // last occurrence's value
    size_t valueTo = kNone;
  };
  std::vector<Seen> seen(table.size());

  size_t pos = 0;
  while (true) {
    const size_t lt = content.find('<', pos);
    if (lt == kNone) break;
    if (lt + 1 < content.size() && content[lt + 1] == '/') {
      pos = lt + 1;
      continue;
    }
    const size_t gt = content.find('>', lt + 1);
    if (gt == kNone) break;  // no later "<" has a ">" either
    pos = gt + 1;            // elements inside a value are scanned too
    const std::string_view name = content.substr(lt + 1, gt - lt - 1);
    if (name.size() > longest) continue;
    size_t index = 0;
    while (index < table.size() && !EqualsNoCase(table[index].name, name)) ++index;
    if (index == table.size()) continue;

    Seen& s = seen[index];
    if (s.closeSearchedFrom == kNone || (s.close != kNone && s.close < pos)) {
      s.close = FindNoCase(content, "</" + std::string(name) + ">", pos);
      s.closeSearchedFrom = pos;
    }
    // Without a closing tag the value is empty.
    const std::string_view value = s.close == kNone ? std::string_view() : content.substr(pos, s.close - pos);
    s.valueFrom = s.close == kNone ? 0 : pos;
    s.valueTo = s.close == kNone ? 0 : s.close;

    bool ok = true;
    std::visit(
        [&](auto Record::*field) {
          using T = std::remove_reference_t<decltype(record.*field)>;
          if constexpr (std::is_same_v<T, int32_t>) {
            // An empty value reads as the zero value, like a missing element.
            const auto v = value.empty() ? std::optional<int32_t>(0) : ParseInteger(value);
            if (v) record.*field = *v;
            ok = v.has_value();
          } else if constexpr (std::is_same_v<T, uint32_t>) {
            const auto v = value.empty() ? std::optional<uint32_t>(0) : ParseCardinal(value);
            if (v) record.*field = *v;
            ok = v.has_value();
          } else if constexpr (std::is_same_v<T, bool>) {
            record.*field = ParseBool(value);
          }
        },
        table[index].field);
    if (!ok) {
      badElement = std::string(table[index].name);
      return false;
    }
  }

  for (size_t i = 0; i < table.size(); ++i) {
    if (seen[i].valueFrom == kNone) continue;
    const std::string_view value = content.substr(seen[i].valueFrom, seen[i].valueTo - seen[i].valueFrom);
    bool ok = true;
    std::visit(
        [&](auto Record::*field) {
          using T = std::remove_reference_t<decltype(record.*field)>;
          if constexpr (std::is_same_v<T, std::string>) {
            record.*field = DecodeValue(value);
          } else if constexpr (std::is_same_v<T, TItemCollection>) {
            ok = ReadCollection(value, record.*field, badElement);
          }
        },
        table[i].field);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

ProjectReadResult ReadProjectText(std::string text) {
  ProjectReadResult result;
  ItemCutter cutter{std::move(text), kProjectElement};
  auto content = cutter.Next();  // only the first project counts
  if (!content) return result;
  ProjectRecord project;
  if (!ReadItem(*content, project, result.badElement)) {
    result.status = ProjectReadStatus::kBadNumber;
    return result;
  }
  result.project = std::move(project);
  return result;
}

ProjectReadResult ReadProjectFile(const std::filesystem::path& path) {
  ProjectReadResult unreadable;
  unreadable.status = ProjectReadStatus::kUnreadable;
  const InputFile in = InputFile::Open(path);
  if (!in.IsOpen()) return unreadable;
  std::string text;
  try {
    text.resize(static_cast<size_t>(in.Size()));
  } catch (const std::bad_alloc&) {
    return unreadable;
  } catch (const std::length_error&) {
    return unreadable;
  }
  if (!in.ReadAt(0, std::span(reinterpret_cast<uint8_t*>(text.data()), text.size()))) return unreadable;
  return ReadProjectText(std::move(text));
}

}  // namespace gd
