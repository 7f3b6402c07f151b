// Which windows' pages asked to hear which events. Most events go to every
// window whether its page listens or not; the few named in `kOnRequestEvents`
// (the timer bar's `timer-update`, sent at each change of its counter) reach
// a window only while its page has asked for them with `plugin:event|listen`
// and not taken it back with `plugin:event|unlisten`. The last one sent to
// all is kept, so that a page that starts to listen hears how things stand
// at once instead of at the next change, which may be long in coming; it
// goes with the page that sent it. What a page asked for goes with the page:
// a new document, a web process that ended and a closed window all clear its
// window's requests. Not thread-safe: the bridge keeps it on the UI thread.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr std::array<std::string_view, 1> kOnRequestEvents = {"timer-update"};

class EventInterest {
 public:
  // Whether `event` goes only to the windows that asked for it.
  static bool on_request(std::string_view event);

  // Requests for events that go to every window change nothing and are not
  // kept. True when window `label` did not hear `event` before.
  bool listen(const std::string& label, const std::string& event);
  void unlisten(const std::string& label, const std::string& event);
  // The page of window `label` is gone: reloaded, crashed or closed. What it
  // asked to hear goes, and so does what it sent that was kept.
  void forget(const std::string& label);

  // The last `event` that window `sender` sent to all, for the pages that
  // start to listen later; only events sent on request are kept.
  void keep(const std::string& sender, std::string_view event, std::string payload_json);
  std::optional<std::string> kept(std::string_view event) const;

  bool hears(const std::string& label, std::string_view event) const;
  // The windows that asked for `event`, by label.
  std::vector<std::string> listeners(std::string_view event) const;

 private:
  struct Kept {
    std::string sender;
    std::string payload_json;
  };
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> by_label_;
  std::map<std::string, Kept, std::less<>> kept_;
};

}  // namespace corvane
