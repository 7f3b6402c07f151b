#include "platform/linux/sized_thread.h"

#include <pthread.h>

#include <cstring>
#include <exception>

namespace corvane {
namespace {

struct ThreadJob {
  std::function<Status()> work;
  const std::string& name;
  Status outcome;
};

void* thread_main(void* arg) {
  auto* job = static_cast<ThreadJob*>(arg);
  // Named by the thread itself, before its work: named from outside, the
  // work may already run under the parent's name.
  // Thread names are limited to 15 bytes; a longer name is simply not set.
  if (job->name.size() <= 15) pthread_setname_np(pthread_self(), job->name.c_str());
  try {
    job->outcome = job->work();
  } catch (const std::exception& e) {
    job->outcome = make_error(e.what());
  } catch (...) {
    job->outcome = make_error("unknown failure");
  }
  return nullptr;
}

std::string system_error(int code) {
  char buffer[256];
  // GNU strerror_r may return a static text instead of filling the buffer.
  const char* text = strerror_r(code, buffer, sizeof buffer);
  return std::string(text) + " (os error " + std::to_string(code) + ")";
}

}  // namespace

Result<Status> run_on_sized_thread(std::size_t stack_bytes, const std::string& name,
                                   std::function<Status()> work) {
  ThreadJob job{std::move(work), name, {}};
  pthread_attr_t attr;
  if (int rc = pthread_attr_init(&attr); rc != 0) return make_error(system_error(rc));
  int rc = pthread_attr_setstacksize(&attr, stack_bytes);
  pthread_t thread;
  if (rc == 0) rc = pthread_create(&thread, &attr, &thread_main, &job);
  pthread_attr_destroy(&attr);
  if (rc != 0) return make_error(system_error(rc));
  pthread_join(thread, nullptr);
  return std::move(job.outcome);
}

}  // namespace corvane
