#include "lib/started_workers.h"

#include <utility>

#include "common/log.h"

namespace corvane {

void StartedWorkers::add(std::string name, WorkerStop stop) {
  if (!stop) return;
  std::lock_guard<std::mutex> guard(mu_);
  workers_.push_back(Worker{std::move(name), std::move(stop)});
}

std::vector<std::string> StartedWorkers::names() const {
  std::lock_guard<std::mutex> guard(mu_);
  std::vector<std::string> out;
  for (const Worker& w : workers_) out.push_back(w.name);
  return out;
}

std::vector<std::string> StartedWorkers::stop_all() {
  std::vector<Worker> workers;
  {
    std::lock_guard<std::mutex> guard(mu_);
    workers.swap(workers_);
  }
  // Out of the lock: a stop waits for its worker, which may note or ask.
  std::vector<std::string> stopped;
  for (auto it = workers.rbegin(); it != workers.rend(); ++it) {
    it->stop();
    log_line("[shutdown] " + it->name + " stopped");
    stopped.push_back(it->name);
  }
  return stopped;
}

}  // namespace corvane
