// One table per record ties each property's element name to its member and
// says how gathering and scattering treat it. The writer, the reader and the
// gather/scatter code all walk these tables.
#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "builder/project/project_record.h"

namespace gd {

enum class Role {
  kEdited,     // copied one to one between a page control and the record
  kSpecial,    // gathered and scattered by its own rule
  kNotEdited,  // no page sets it: gathered as its zero value, ignored on scattering
};

template <class Record>
using FieldPtr = std::variant<int32_t Record::*, uint32_t Record::*, bool Record::*, std::string Record::*,
                              TItemCollection Record::*>;

template <class Record>
struct Property {
  std::string_view name;
  FieldPtr<Record> field;
  Role role;
};

// In declaration order.
std::span<const Property<ProjectRecord>> ProjectProperties();
std::span<const Property<ProjectItem>> ItemProperties();

}  // namespace gd
