#include "platform/linux/testing/x_session.h"

#include <fcntl.h>
#include <glib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

extern char** environ;

namespace corvane::testing_x {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

std::optional<std::string> find_program(const char* name) {
  gchar* path = g_find_program_in_path(name);
  if (path == nullptr) return std::nullopt;
  std::string out(path);
  g_free(path);
  return out;
}

Child::Child(const std::string& program, const std::vector<std::string>& args,
             const std::vector<std::string>& extra_env, int pass_fd) {
  // Everything the child needs is built before fork: after it only
  // async-signal-safe calls are allowed.
  std::vector<std::string> argv_s{program};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argv_s) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_s(extra_env);
  for (char** e = environ; *e != nullptr; ++e) env_s.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env_s) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  pid_ = fork();
  if (pid_ == 0) {
    if (pass_fd >= 0) fcntl(pass_fd, F_SETFD, 0);
    dup2(null_fd, STDOUT_FILENO);
    dup2(null_fd, STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(null_fd);
}

Child::Child(Child&& other) noexcept : pid_(other.pid_) { other.pid_ = -1; }

Child& Child::operator=(Child&& other) noexcept {
  stop();
  pid_ = other.pid_;
  other.pid_ = -1;
  return *this;
}

Child::~Child() { stop(); }

bool Child::running() {
  if (pid_ <= 0) return false;
  if (waitpid(pid_, nullptr, WNOHANG) == 0) return true;
  pid_ = -1;
  return false;
}

void Child::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

bool wait_until(const std::function<bool()>& done, milliseconds timeout) {
  const auto deadline = steady_clock::now() + timeout;
  while (!done()) {
    if (steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(milliseconds(10));
  }
  return true;
}

bool map_until_viewable(xcb_connection_t* conn, xcb_window_t window) {
  const auto viewable = [&] {
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, window), nullptr);
    const bool shown = a != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return shown;
  };
  // Each request is given twice the time of the one before: asking again
  // sooner than a busy window manager answers would only undo its work.
  milliseconds wait(250);
  for (int attempt = 0; attempt < 8; ++attempt, wait *= 2) {
    xcb_unmap_window(conn, window);
    xcb_map_window(conn, window);
    xcb_flush(conn);
    if (wait_until(viewable, wait)) return true;
  }
  return false;
}

// The display number Xvfb writes once it listens.
std::string start_xvfb(Child& server, const std::string& screen,
                       const std::vector<std::string>& extra_args) {
  const std::optional<std::string> program = find_program("Xvfb");
  if (!program) return {};
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  // -noreset: the server would otherwise reset each time its last client
  // leaves, and the readiness probe is often that client, so the window
  // manager connecting at that moment was dropped and never started.
  std::vector<std::string> args{"-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                                "-nolisten", "tcp", "-noreset"};
  args.insert(args.end(), extra_args.begin(), extra_args.end());
  server = Child(*program, args, {}, fds[1]);
  close(fds[1]);
  // Read until Xvfb writes its number or ends (closing the pipe); the limit
  // only ends a start that hangs.
  std::string number;
  const auto deadline = steady_clock::now() + milliseconds(120000);
  while (number.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now());
    pollfd p{fds[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buf[16];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, n);
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos) return {};
  return ":" + number.substr(0, number.find('\n'));
}

bool start_openbox(Child& wm, const std::string& display) {
  const std::optional<std::string> openbox = find_program("openbox");
  if (!openbox) return false;
  std::string folder = (std::filesystem::temp_directory_path() / "corvane-wm-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return false;
  const std::filesystem::path ready = std::filesystem::path(folder) / "ready";
  // openbox runs its startup command once it has taken over the display and
  // handles map requests; its root properties come earlier, while a map
  // request can still be dropped.
  wm = Child(*openbox, {"--sm-disable", "--startup", "touch " + ready.string()}, {"DISPLAY=" + display});
  // Waited for while openbox runs; the limit only ends a start that hangs.
  const bool started = wait_until([&] { return std::filesystem::exists(ready) || !wm.running(); },
                                  milliseconds(120000)) &&
                       std::filesystem::exists(ready);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  if (!started) wm.stop();
  return started;
}

XSession::XSession() {
  const std::string display = start_xvfb(server_, "1920x1080x24");
  if (display.empty() || !start_openbox(wm_, display)) return;
  display_ = display;
}

XSession::~XSession() {
  wm_.stop();
  server_.stop();
}

bool XSession::installed() {
  return find_program("Xvfb").has_value() && find_program("openbox").has_value();
}

}  // namespace corvane::testing_x
