// The command dispatcher: the one handler of the front end's named commands.
// `invoke` runs on the UI thread. At-once commands answer before it returns;
// task commands are posted to the scheduler and answer from a worker thread,
// so a responder must be safe to call from any thread.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane {

struct CoreServices;

// A reply is a complete JSON text ("null" when the command returns nothing);
// an error is the plain-text message the front end sees.
using Responder = std::function<void(Result<std::string> reply)>;

struct CommandCall {
  std::string name;
  nlohmann::json args;        // always an object
  std::string window_label;   // the calling window
  Responder respond;          // called exactly once when invoke returned true
};

class Dispatcher {
 public:
  explicit Dispatcher(CoreServices& services) : services_(services) {}

  // True when `call.name` is one of the program's commands (the call is then
  // answered, now or later); false for an unknown name, which the shell refuses
  // with command_not_found().
  bool invoke(CommandCall call);

  static std::string command_not_found(const std::string& name);

 private:
  CoreServices& services_;
};

}  // namespace corvane
