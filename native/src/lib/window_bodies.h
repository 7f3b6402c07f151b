// The bodies of the window services' five at-once commands as the command
// table holds them: each unpacks its read arguments and hands over to the
// window services on the platform in CoreServices. Run on the UI thread
// inside the dispatcher's call.
#pragma once

#include "common/result.h"
#include "lib/command_table.h"

namespace corvane {

Result<std::string> assert_topmost_body(CoreServices& services, const CommandArgs& args);
Result<std::string> arm_webview_crash_recovery_body(CoreServices& services,
                                                    const CommandArgs& args);
Result<std::string> enable_webview_credential_autofill_body(CoreServices& services,
                                                            const CommandArgs& args);
Result<std::string> should_timer_be_hidden_body(CoreServices& services, const CommandArgs& args);
Result<std::string> get_foreground_monitor_rect_body(CoreServices& services,
                                                     const CommandArgs& args);

}  // namespace corvane
