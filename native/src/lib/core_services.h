// CoreServices: the injected platform services and the shared state that the
// command bodies reach. Built once by the program's entry (the desktop shell or
// corvane-script) and outlives every command and task. The references are set
// at construction and never change; the shared state inside guards itself.
#pragma once

#include "crash_recovery/armed_webviews.h"
#include "platform/clock.h"
#include "platform/scheduler.h"
#include "platform/shell.h"

namespace corvane {

struct CoreServices {
  Clock& clock;
  Scheduler& scheduler;
  Shell& shell;
  // The labels whose web view has a crash-recovery handler; empty at start.
  ArmedWebviews armed_webviews{};
};

}  // namespace corvane
