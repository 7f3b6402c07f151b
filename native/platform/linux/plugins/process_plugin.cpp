#include "platform/linux/plugins/process_plugin.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/log.h"

namespace corvane {

Status exec_self(const std::vector<std::string>& argv) {
  if (argv.empty()) return make_error("restart failed: the program's arguments are not known");
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::fflush(nullptr);
  ::execv("/proc/self/exe", args.data());
  return make_error(std::string("restart failed: ") + std::strerror(errno));
}

PluginSlot ProcessPlugin::slot() {
  PluginSlot slot{"process", {}, {}};
  slot.commands["restart"] = [this](CommandCall call) {
    if (!restart_) {
      call.respond(make_error("restart failed: the program cannot restart itself yet"));
      return;
    }
    Status outcome = restart_();
    if (outcome) return;  // the process was replaced: nobody is left to answer
    log_line("[shell] " + outcome.error());
    call.respond(std::move(outcome).take_error());
  };
  return slot;
}

}  // namespace corvane
