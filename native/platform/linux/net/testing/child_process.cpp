#include "platform/linux/net/testing/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace corvane::testing_support {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<char*> c_args(const std::vector<std::string>& argv) {
  std::vector<char*> out;
  for (const std::string& a : argv) out.push_back(const_cast<char*>(a.c_str()));
  out.push_back(nullptr);
  return out;
}

struct Pipes {
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
};

Result<pid_t> spawn(const std::vector<std::string>& argv, Pipes& p, bool capture_err) {
  if (pipe2(p.in, O_CLOEXEC) != 0 || pipe2(p.out, O_CLOEXEC) != 0 || (capture_err && pipe2(p.err, O_CLOEXEC) != 0)) {
    return make_error(std::string("pipe: ") + std::strerror(errno));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, p.in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, p.out[1], 1);
  if (capture_err) posix_spawn_file_actions_adddup2(&actions, p.err[1], 2);
  pid_t pid = -1;
  auto args = c_args(argv);
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(p.in[0]);
  ::close(p.out[1]);
  if (capture_err) ::close(p.err[1]);
  if (rc != 0) {
    ::close(p.in[1]);
    ::close(p.out[0]);
    if (capture_err) ::close(p.err[0]);
    return make_error("cannot run " + argv[0] + ": " + std::strerror(rc));
  }
  return pid;
}

}  // namespace

Result<std::string> run_program(const std::vector<std::string>& argv, const std::string& input, int timeout_ms) {
  Pipes p;
  auto pid = spawn(argv, p, true);
  if (!pid) return std::move(pid).take_error();
  signal(SIGPIPE, SIG_IGN);
  if (!input.empty()) (void)!::write(p.in[1], input.data(), input.size());
  ::close(p.in[1]);

  std::string out, err;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  bool out_open = true, err_open = true, timed_out = false;
  while (out_open || err_open) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      timed_out = true;
      break;
    }
    pollfd fds[2] = {{out_open ? p.out[0] : -1, POLLIN, 0}, {err_open ? p.err[0] : -1, POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(left)) < 0 && errno != EINTR) break;
    char buf[4096];
    if (fds[0].revents != 0) {
      const ssize_t n = ::read(p.out[0], buf, sizeof buf);
      if (n <= 0) out_open = false; else out.append(buf, static_cast<size_t>(n));
    }
    if (fds[1].revents != 0) {
      const ssize_t n = ::read(p.err[0], buf, sizeof buf);
      if (n <= 0) err_open = false; else err.append(buf, static_cast<size_t>(n));
    }
  }
  ::close(p.out[0]);
  ::close(p.err[0]);
  if (timed_out) kill(*pid, SIGKILL);
  int status = 0;
  waitpid(*pid, &status, 0);
  if (timed_out) return make_error(argv[0] + " ran too long");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return make_error(argv[0] + " failed: " + err);
  return out;
}

Result<RunningProgram> start_program(const std::vector<std::string>& argv) {
  Pipes p;
  auto pid = spawn(argv, p, false);
  if (!pid) return std::move(pid).take_error();
  return RunningProgram{*pid, p.in[1], p.out[0]};
}

Result<std::string> read_line(RunningProgram& program, int timeout_ms) {
  std::string line;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return make_error("no line within " + std::to_string(timeout_ms) + " ms");
    pollfd fd{program.stdout_fd, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
    char c = 0;
    const ssize_t n = ::read(program.stdout_fd, &c, 1);
    if (n <= 0) return make_error("the program closed its output");
    if (c == '\n') return line;
    line.push_back(c);
  }
}

void stop_program(RunningProgram& program) {
  if (program.pid <= 0) return;
  ::close(program.stdin_fd);
  ::close(program.stdout_fd);
  kill(program.pid, SIGTERM);
  int status = 0;
  waitpid(program.pid, &status, 0);
  program.pid = -1;
}

Result<std::filesystem::path> make_temp_dir(const std::string& prefix) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/" + prefix + "XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return make_error(std::string("mkdtemp: ") + std::strerror(errno));
  return std::filesystem::path(pattern);
}

}  // namespace corvane::testing_support
