// Calls that the plugins' page scripts make from inside a page, beside the
// front end's own bridge module. They travel as ordinary bridge messages with
// negative ids, which the front end never uses, and their replies go to
// `window.__corvanePageCalls` instead of the bridge module, which would drop
// replies it did not ask for. Pure; any thread.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace corvane {

// The script object that receives replies to page-script calls.
inline constexpr const char* kPageCallsObject = "window.__corvanePageCalls";

// True for the ids that page scripts use.
bool is_page_call_id(const nlohmann::json& id);

// JavaScript that defines `window.__corvanePageCalls` once per page, with
// `call(cmd, args)` -> Promise and `send(cmd, args)` (the reply is dropped).
// Every page script that calls the native side starts with it.
const std::string& page_calls_script();

}  // namespace corvane
