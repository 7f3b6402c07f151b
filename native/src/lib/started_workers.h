// The program's long-lived workers as the setup hook started them, each with
// what stops it, so that the program's end stops them in the reverse of
// their start and knows that none of them runs any more. One per running
// program, owned by its core services. Safe from any thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace corvane {

// Stops one worker and returns once it is over.
using WorkerStop = std::function<void()>;

class StartedWorkers {
 public:
  StartedWorkers() = default;
  StartedWorkers(const StartedWorkers&) = delete;
  StartedWorkers& operator=(const StartedWorkers&) = delete;

  // Notes a worker that has just started; an empty `stop` notes nothing.
  void add(std::string name, WorkerStop stop);

  // The names of the workers noted and not stopped, in their start order.
  std::vector<std::string> names() const;

  // Stops every worker noted, the last started first, writing
  // "[shutdown] <name> stopped" after each; answers their names in that
  // order. A worker noted afterwards is not stopped by this call.
  std::vector<std::string> stop_all();

 private:
  struct Worker {
    std::string name;
    WorkerStop stop;
  };

  mutable std::mutex mu_;
  std::vector<Worker> workers_;
};

}  // namespace corvane
