#include "lib/diagnostics_bodies.h"

#include <utility>

#include "attribution/declaration_check.h"
#include "attribution/seen_places.h"
#include "common/json_write.h"
#include "lib/core_services.h"

namespace corvane {

Result<std::string> check_declarations_body(CoreServices&, const CommandArgs& args) {
  const auto& projects = std::get<std::vector<DeclaredInput>>(args[0]);
  auto rows = check_declarations(projects);
  if (!rows) return std::move(rows).take_error();
  return declaration_rows_json(*rows);
}

Result<std::string> recent_places_body(CoreServices&, const CommandArgs&) {
  return recent_places_json(recent_places());
}

Result<std::string> set_session_diagnostics_body(CoreServices& services, const CommandArgs& args) {
  Status switched = services.session_log.set_diagnostics(std::get<bool>(args[0]));
  if (!switched) return std::move(switched).take_error();
  return std::string("null");
}

Result<std::string> session_sizing_report_body(CoreServices& services, const CommandArgs&) {
  std::string reply;
  append_json_string(reply, services.session_log.sizing_report());
  return reply;
}

}  // namespace corvane
