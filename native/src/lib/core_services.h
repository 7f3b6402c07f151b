// CoreServices: the injected platform services and the shared state that the
// command bodies reach. Built once by the program's entry (the desktop shell or
// corvane-script) and outlives every command and task.
#pragma once

#include "platform/clock.h"
#include "platform/scheduler.h"
#include "platform/shell.h"

namespace corvane {

struct CoreServices {
  Clock& clock;
  Scheduler& scheduler;
  Shell& shell;
};

}  // namespace corvane
