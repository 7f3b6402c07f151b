// The bodies of the four at-once commands of attribution's inspection
// surface: the seen places, the check of project declarations, the
// diagnostics switch and the sizing report. They run inside the dispatcher's
// call on the thread that delivers it and never take the monitor state's
// lock (the tally and the recorder guard themselves).
#pragma once

#include "common/result.h"
#include "lib/command_table.h"

namespace corvane {

Result<std::string> check_declarations_body(CoreServices& services, const CommandArgs& args);
Result<std::string> recent_places_body(CoreServices& services, const CommandArgs& args);
Result<std::string> set_session_diagnostics_body(CoreServices& services, const CommandArgs& args);
Result<std::string> session_sizing_report_body(CoreServices& services, const CommandArgs& args);

}  // namespace corvane
