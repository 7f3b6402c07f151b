// The places one project declares as its own (web hosts, applications,
// keywords), as `check_declarations` receives them: the project being edited
// first, then the company's other projects. A plain value read strictly from
// JSON by the same rules as the work context. Pure; safe from any thread.
#pragma once

#include <string>
#include <vector>

#include "common/json_read.h"
#include "common/result.h"

namespace corvane {

struct DeclaredInput {
  std::string project_id;  // "__wizard_draft__" while the project is being created
  std::string project_name;
  // Note the order: domains, apps, keywords (the array form follows it).
  std::vector<std::string> domains;
  std::vector<std::string> apps;
  std::vector<std::string> keywords;

  bool operator==(const DeclaredInput&) const = default;
};

[[nodiscard]] Result<DeclaredInput> read_declared_input(const json_read::Json& v);
// The `projects` argument of `check_declarations`: an array of DeclaredInput.
[[nodiscard]] Result<std::vector<DeclaredInput>> read_declared_inputs(const json_read::Json& v);

}  // namespace corvane
