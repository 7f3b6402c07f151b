// The address reader on a real desktop: Xvfb with openbox, a session bus
// with the accessibility bus on, and Chromium with accessibility showing
// local pages in three tabs. The check moves on, by keys as a user would, to
// the next page of a tab or to the next tab, waits for the window's title and
// then the address read to name the new page, and reads it a few times; every
// read must answer the page the title names, and one that answers none or
// another page is lost. As in the program, this process runs GTK's main loop
// on its main thread (with GTK's accessibility bridge on the same buses)
// while the reads run off it. Exits 0 after `--reads` reads (200 unless told)
// across at least 10 page and 5 tab changes, 1 on a lost read or when the
// desktop cannot be brought up, 77 when a program it needs is missing.
// Built with AddressSanitizer by tools/address-reader-check.sh.
#include <gio/gio.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "platform/linux/sensing/x_connection.h"
#include "platform/linux/testing/x_session.h"
#include "platform/linux/window_services/atspi_address_reader.h"
#include "platform/linux/window_services/x11_window_system.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Tab t (1 to 3) shows the pages 10 t to 10 t + 9, each leading to the next.
constexpr int kTabs = 3;
constexpr int kReadsPerPage = 8;
constexpr int kExitSkipped = 77;

struct Options {
  int reads = 200;
  int max_seconds = 0;  // 0: no limit of time; the check ends by its steps
  // Page or tab changes after which the check gives up (0: three times as
  // many as the reads need). Each step waits for what it needs, however long
  // a busy machine takes, so a count ends the check where a time would fail
  // it only for being slow.
  int max_steps = 0;
};

struct Tally {
  int settled = 0;       // reads whose title stayed the same across them
  int unsettled = 0;     // the page moved on during the read
  int lost = 0;
  int page_changes = 0;  // titles seen to change from one read to the next
  int tab_switches = 0;
};

void say(const std::string& line) {
  std::printf("address-reader-check: %s\n", line.c_str());
  std::fflush(stdout);
}

// Each page names itself in its title and goes to the next on the key "n".
void write_pages(const fs::path& folder) {
  for (int t = 1; t <= kTabs; ++t) {
    for (int i = 0; i < 10; ++i) {
      const int n = 10 * t + i;
      std::ofstream page(folder / ("page-" + std::to_string(n) + ".html"));
      page << "<!doctype html><html><head><meta charset=\"utf-8\"><title>Page " << n
           << "</title></head><body><h1>Page " << n << "</h1><p>A local page.</p><script>"
           << "document.addEventListener('keydown', (e) => { if (e.key === 'n') location.href = 'page-"
           << 10 * t + (i + 1) % 10 << ".html'; });</script></body></html>\n";
    }
  }
}

std::string window_title(xcb_connection_t* conn, xcb_window_t window) {
  const auto atom = [&](const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r != nullptr ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return a;
  };
  static const xcb_atom_t net_wm_name = atom("_NET_WM_NAME");
  static const xcb_atom_t utf8 = atom("UTF8_STRING");
  xcb_get_property_reply_t* p = xcb_get_property_reply(
      conn, xcb_get_property(conn, 0, window, net_wm_name, utf8, 0, 1024), nullptr);
  std::string title;
  if (p != nullptr && p->format == 8) {
    title.assign(static_cast<const char*>(xcb_get_property_value(p)),
                 static_cast<std::size_t>(xcb_get_property_value_length(p)));
  }
  std::free(p);
  return title;
}

// The number after `prefix` where `text` has it (the title "Page N - ..." or
// the address ".../page-N.html").
std::optional<int> page_in(const std::string& text, const std::string& prefix) {
  const std::size_t at = text.find(prefix);
  if (at == std::string::npos) return std::nullopt;
  const std::size_t digits = at + prefix.size();
  const std::size_t end = text.find_first_not_of("0123456789", digits);
  if (end == digits) return std::nullopt;
  return std::stoi(text.substr(digits, end - digits));
}

// Asks the accessibility bus's launcher to switch accessibility on, as the
// desktop's setting does; browsers expose their pages only then.
bool switch_accessibility_on() {
  GError* error = nullptr;
  GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (session == nullptr) {
    say(std::string("no session bus: ") + error->message);
    g_clear_error(&error);
    return false;
  }
  GVariant* reply = g_dbus_connection_call_sync(
      session, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
      g_variant_new("(ssv)", "org.a11y.Status", "IsEnabled", g_variant_new_boolean(TRUE)), nullptr,
      G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
  g_object_unref(session);
  if (reply == nullptr) {
    say(std::string("the accessibility bus did not start: ") + error->message);
    g_clear_error(&error);
    return false;
  }
  g_variant_unref(reply);
  return true;
}

// The reads, off the main thread; answers the exit code.
int read_addresses(const Options& options, const std::string& display) {
  auto connection = std::make_shared<XConnection>(display);
  X11WindowSystem windows(connection);
  AtspiAddressReader reader(connection);
  if (Status opened = reader.open(); !opened) {
    say(opened.error());
    return 1;
  }
  xcb_connection_t* x = xcb_connect(display.c_str(), nullptr);
  const std::string title_page = "Page ";
  const std::string address_page = "/page-";

  const auto start = steady_clock::now();
  const auto foreground_page = [&]() -> std::optional<std::pair<uint64_t, std::string>> {
    const std::optional<uint64_t> w = windows.foreground_window();
    if (!w) return std::nullopt;
    std::string title = window_title(x, static_cast<xcb_window_t>(*w));
    if (!page_in(title, title_page)) return std::nullopt;
    return std::make_pair(*w, std::move(title));
  };
  if (!testing_x::wait_until([&] { return foreground_page().has_value(); }, milliseconds(60000))) {
    say("no browser window showing a page came to the front");
    xcb_disconnect(x);
    return 1;
  }
  // The browser builds its accessible pages once asked for the first time;
  // until one answers there is nothing to lose.
  const auto read_once = [&](uint64_t window) -> std::optional<std::optional<std::string>> {
    std::promise<std::optional<std::string>> answered;
    std::future<std::optional<std::string>> answer = answered.get_future();
    reader.read_address(window, [&answered](std::optional<std::string> address) {
      answered.set_value(std::move(address));
    });
    if (answer.wait_for(std::chrono::seconds(30)) != std::future_status::ready) return std::nullopt;
    return answer.get();
  };
  if (!testing_x::wait_until(
          [&] {
            const auto shown = foreground_page();
            const auto address = shown ? read_once(shown->first) : std::nullopt;
            return address && *address;
          },
          milliseconds(60000))) {
    say("the browser never showed an address");
    xcb_disconnect(x);
    return 1;
  }
  say("the browser shows its pages; reading");

  Tally tally;
  int64_t read_ms = 0;
  int reads_timed = 0;
  std::string title = foreground_page()->second;
  for (int step = 0; tally.settled < options.reads || tally.page_changes < 10 || tally.tab_switches < 5;
       ++step) {
    if (options.max_seconds > 0 && steady_clock::now() - start > std::chrono::seconds(options.max_seconds)) {
      say("out of time");
      break;
    }
    if (step >= options.max_steps) {
      say("gave up after " + std::to_string(step) + " page and tab changes");
      break;
    }
    // Two pages on, then the next tab.
    const bool next_tab = step % 3 == 2;
    if (std::system(next_tab ? "xdotool key --clearmodifiers ctrl+Tab" : "xdotool key --clearmodifiers n") != 0) {
      say("xdotool failed");
      break;
    }
    std::optional<std::pair<uint64_t, std::string>> shown;
    if (!testing_x::wait_until(
            [&] {
              shown = foreground_page();
              return shown && shown->second != title;
            },
            milliseconds(15000))) {
      ++tally.unsettled;
      continue;
    }
    title = shown->second;
    ++(next_tab ? tally.tab_switches : tally.page_changes);
    // The browser updates its accessible document some time after the title,
    // later the busier the machine: the reads are counted once it shows the
    // new page's address at all.
    const std::optional<int> shown_page = page_in(title, title_page);
    if (!testing_x::wait_until(
            [&] {
              const auto address = read_once(shown->first);
              return address && *address && page_in(**address, address_page) == shown_page;
            },
            milliseconds(30000))) {
      ++tally.lost;
      say("the address never followed the window to \"" + title + "\"");
      continue;
    }
    for (int k = 0; k < kReadsPerPage; ++k) {
      const auto read_start = steady_clock::now();
      const std::optional<std::optional<std::string>> answer = read_once(shown->first);
      if (!answer) {
        say("a read did not answer within 30 s");
        ++tally.lost;
        break;
      }
      read_ms += std::chrono::duration_cast<milliseconds>(steady_clock::now() - read_start).count();
      ++reads_timed;
      const std::optional<std::string>& address = *answer;
      const auto after = foreground_page();
      if (!after || *after != *shown) {
        ++tally.unsettled;
        continue;
      }
      ++tally.settled;
      const std::optional<int> read = address ? page_in(*address, address_page) : std::nullopt;
      if (read != page_in(title, title_page)) {
        ++tally.lost;
        say("lost read: window \"" + title + "\", address " +
            (address ? "\"" + *address + "\"" : std::string("none")));
      }
    }
  }
  xcb_disconnect(x);
  say(std::to_string(tally.settled) + " reads with the page unchanged across them, " +
      std::to_string(tally.unsettled) + " while it changed, " + std::to_string(tally.lost) +
      " lost; " + std::to_string(tally.page_changes) + " page changes, " +
      std::to_string(tally.tab_switches) + " tab switches; " +
      std::to_string(reads_timed > 0 ? read_ms / reads_timed : 0) + " ms a read");
  const bool enough =
      tally.settled >= options.reads && tally.page_changes >= 10 && tally.tab_switches >= 5;
  return tally.lost == 0 && enough ? 0 : 1;
}

int run(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--reads") == 0) options.reads = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--max-seconds") == 0) options.max_seconds = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--max-steps") == 0) options.max_steps = std::atoi(argv[i + 1]);
  }
  if (options.max_steps <= 0) options.max_steps = 3 * (options.reads / kReadsPerPage + 1);
  const std::optional<std::string> chromium = testing_x::find_program("chromium");
  for (const char* tool : {"Xvfb", "openbox", "dbus-daemon", "xdotool"}) {
    if (!testing_x::find_program(tool)) {
      say(std::string(tool) + " is not installed; check skipped");
      return kExitSkipped;
    }
  }
  if (!chromium) {
    say("chromium is not installed; check skipped");
    return kExitSkipped;
  }

  char folder_template[] = "/tmp/corvane-address-check-XXXXXX";
  const fs::path work = mkdtemp(folder_template);
  fs::create_directories(work / "pages");
  fs::create_directories(work / "home");
  fs::create_directories(work / "runtime");
  fs::permissions(work / "runtime", fs::perms::owner_all);
  write_pages(work / "pages");
  setenv("HOME", (work / "home").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (work / "runtime").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (work / "home" / ".config").c_str(), 1);
  setenv("XDG_CACHE_HOME", (work / "home" / ".cache").c_str(), 1);
  unsetenv("AT_SPI_BUS_ADDRESS");
  unsetenv("NO_AT_BRIDGE");

  int code = 1;
  {
    testing_x::XSession x;
    if (x.display().empty()) {
      say("Xvfb with openbox did not start");
      fs::remove_all(work);
      return 1;
    }
    setenv("DISPLAY", x.display().c_str(), 1);
    // A session bus of our own that can start the accessibility bus.
    GTestDBus* bus = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_add_service_dir(bus, "/usr/share/dbus-1/services");
    g_test_dbus_up(bus);
    // The test bus takes DISPLAY away (against X11 autolaunch); ours stays.
    setenv("DISPLAY", x.display().c_str(), 1);
    if (switch_accessibility_on()) {
      std::vector<std::string> args{"--force-renderer-accessibility", "--password-store=basic",
                                    "--no-first-run", "--disable-background-networking",
                                    "--disable-component-update", "--disable-sync",
                                    "--user-data-dir=" + (work / "chromium").string()};
      if (geteuid() == 0) args.insert(args.begin(), "--no-sandbox");
      for (int n : {10, 20, 30}) {
        args.push_back("file://" + (work / "pages" / ("page-" + std::to_string(n) + ".html")).string());
      }
      testing_x::Child browser(*chromium, args, {"ACCESSIBILITY_ENABLED=1"});

      // GTK's loop on this thread, as in the program.
      if (!gtk_init_check(&argc, &argv)) {
        say("GTK cannot open the display");
      } else {
        GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
        std::thread reads([&] {
          code = read_addresses(options, x.display());
          g_idle_add(
              [](gpointer l) {
                g_main_loop_quit(static_cast<GMainLoop*>(l));
                return G_SOURCE_REMOVE;
              },
              loop);
        });
        g_main_loop_run(loop);
        reads.join();
        g_main_loop_unref(loop);
      }
      browser.stop();
    }
    g_test_dbus_down(bus);
    g_object_unref(bus);
  }
  fs::remove_all(work);
  say(code == 0 ? "passed" : "FAILED");
  return code;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) { return corvane::run(argc, argv); }
