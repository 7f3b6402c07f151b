#include "work_context/declared_input.h"

#include <array>

namespace corvane {
namespace {

using json_read::Field;
using json_read::into;

constexpr auto kTextList = &json_read::text_list;

// Columns: key, required when absent, needed in the array form, reader.
constexpr std::array<Field<DeclaredInput>, 5> kDeclaredInputFields{{
    {"project_id", true, true, &into<DeclaredInput, &DeclaredInput::project_id, &json_read::text>},
    {"project_name", true, true, &into<DeclaredInput, &DeclaredInput::project_name, &json_read::text>},
    {"domains", false, false, &into<DeclaredInput, &DeclaredInput::domains, kTextList>},
    {"apps", false, false, &into<DeclaredInput, &DeclaredInput::apps, kTextList>},
    {"keywords", false, false, &into<DeclaredInput, &DeclaredInput::keywords, kTextList>},
}};

}  // namespace

Result<DeclaredInput> read_declared_input(const json_read::Json& v) {
  static constexpr json_read::RecordShape<DeclaredInput> kShape{
      "struct DeclaredInput", "struct DeclaredInput with 5 elements", kDeclaredInputFields};
  return json_read::record(v, kShape);
}

Result<std::vector<DeclaredInput>> read_declared_inputs(const json_read::Json& v) {
  return json_read::list_of<&read_declared_input>(v);
}

}  // namespace corvane
