// Writes the project file in its one fixed layout.
#include <algorithm>
#include <vector>

#include "package/ascii_case.h"
#include "builder/project/project_file.h"
#include "builder/project/property_table.h"
#include "builder/project/value_codec.h"
#include "package/replacing_file.h"

namespace gd {

namespace {

// Joins several lambdas into one callable, so that std::visit picks the branch by the member's
// type. The using line is needed because call operators inherited from different bases would
// otherwise be ambiguous.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Deduces the base types from the lambdas listed in the braces.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Properties sorted by name without regard to letter case.
template <class Record>
std::vector<const Property<Record>*> ElementOrder(std::span<const Property<Record>> table) {
  // Holds pointers into the table instead of copies, so the table must outlive the result.
  std::vector<const Property<Record>*> order;
  for (const auto& p : table) order.push_back(&p);
  // The stable sort keeps names that compare equal in declaration order, so the layout cannot
  // vary.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto* a, const auto* b) { return LessNoCase(a->name, b->name); });
  return order;
}

const std::vector<const Property<ProjectRecord>*>& ProjectOrder() {
  // Sorted once, on the first call, and kept until the program ends; the table behind it must live
  // as long.
  static const auto order = ElementOrder(ProjectProperties());
  return order;
}
const std::vector<const Property<ProjectItem>*>& ItemOrder() {
  static const auto order = ElementOrder(ItemProperties());
  return order;
}
template <class Record>
const auto& OrderOf() {
  // Chosen at compile time from the record type, so declarations and values of a record share one
  // order.
  if constexpr (std::is_same_v<Record, ProjectRecord>)
    return ProjectOrder();
  else
    return ItemOrder();
}

// Appends everything to a single string. Declare and Item walk the same element order, which keeps
// the declared child sequence equal to the written one.
class Writer {
 public:
  // Moves the text out, so this has to be the last call on a writer.
  std::string Take() { return std::move(out_); }

  void Line(std::string_view text) {
    out_ += text;
    out_ += "\r\n";
  }

  template <class Record>
  void Declare(std::string_view element) {
    out_ += "    <!ELEMENT ";
    out_ += element;
    out_ += " (";
    bool first = true;
    // The parent's line names its children separated by commas; the second loop then declares each
    // child on its own.
    for (const auto* p : OrderOf<Record>()) {
      if (!first) out_ += ',';
      first = false;
      out_ += p->name;
    }
    Line(") >");
    for (const auto* p : OrderOf<Record>()) {
      out_ += "    <!ELEMENT ";
      out_ += p->name;
      // A collection is declared as any number of items, and the item's own declaration follows at
      // once by recursion. That ends there, because ProjectItem has no collection member.
      if (std::holds_alternative<TItemCollection Record::*>(p->field)) {
        out_ += " (";
        out_ += kItemElement;
        Line("*)>");
        Declare<ProjectItem>(kItemElement);
      } else {
        Line(" (#PCDATA)>");
      }
    }
  }

  template <class Record>
  void Item(std::string_view element, const Record& record) {
    Tag("  <", element, ">\r\n");
    for (const auto* p : OrderOf<Record>()) {
      Tag("  <", p->name, ">");
      // The lambdas must cover each alternative of FieldPtr, or the visit does not compile. An
      // unsigned value is written as a signed number: 4294967295 becomes -1.
      std::visit(Overloaded{
                     [&](int32_t Record::*f) { out_ += std::to_string(record.*f); },
                     [&](uint32_t Record::*f) { out_ += std::to_string(static_cast<int32_t>(record.*f)); },
                     [&](bool Record::*f) { out_ += FormatBool(record.*f); },
                     [&](std::string Record::*f) { out_ += EscapeValue(record.*f); },
                     [&](TItemCollection Record::*f) { Items(record.*f); },
                 },
                 p->field);
      Tag("</", p->name, ">\r\n");
    }
    Tag("  </", element, ">\r\n");
  }

 private:
  void Tag(std::string_view open, std::string_view name, std::string_view close) {
    out_ += open;
    out_ += name;
    out_ += close;
  }

  // The nested items start on a line of their own after an empty line; each
  // is followed by an empty line; the closing tag stands after two blanks.
  void Items(const TItemCollection& items) {
    out_ += "\r\n\r\n";
    for (const auto& item : items) {
      Item(kItemElement, item);
      out_ += "\r\n";
    }
    out_ += "  ";
  }

  std::string out_;
};

}  // namespace

std::string WriteProjectText(const ProjectRecord& project) {
  // The DOCTYPE and the root element must carry the same name, so both take it from here.
  const std::string list = std::string(kProjectElement) + "-list";
  Writer w;
  w.Line("<?xml version = \"1.0\" ?>");
  w.Line("  <!DOCTYPE " + list + " [");
  w.Line("    <!ELEMENT " + list + " (" + std::string(kProjectElement) + "*) >");
  w.Declare<ProjectRecord>(kProjectElement);
  w.Line("  ]>");
  w.Line("<" + list + ">");
  w.Item(kProjectElement, project);
  w.Line("");
  w.Line("</" + list + ">");
  return w.Take();
}

bool WriteProjectFile(const std::filesystem::path& path, const ProjectRecord& project) {
  const std::string text = WriteProjectText(project);
  ReplacingFile file(path);
  return file.Out().Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())) &&
         file.Commit(ReplacingFile::Flush::kToDisk);
}

}  // namespace gd
