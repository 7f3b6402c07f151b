// The `process` plugin: the front end restarts the program (after an update,
// for instance). The program replaces itself with a fresh start of its own
// executable (/proc/self/exe, so a program file replaced on disk starts in its
// new version) with the arguments it was started with.
//
//   plugin:process|restart {} -> no answer on success (the process is
//                                replaced); the error text when it could not be
//
// The command runs on the UI thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/result.h"
#include "platform/linux/plugin_registry.h"

namespace corvane {

// Replaces the process; returns only when that failed.
using Restarter = std::function<Status()>;

// execv of /proc/self/exe with `argv` (argv[0] first).
Status exec_self(const std::vector<std::string>& argv);

class ProcessPlugin {
 public:
  void attach(Restarter restart) { restart_ = std::move(restart); }

  PluginSlot slot();

 private:
  Restarter restart_;
};

}  // namespace corvane
