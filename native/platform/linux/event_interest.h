// Which windows' pages asked to hear which events. Most events go to every
// window whether its page listens or not; the few named in `kOnRequestEvents`
// are sent often (the timer bar's `timer-update`, once a second) and reach a
// window only while its page has asked for them with `plugin:event|listen`
// and not taken it back with `plugin:event|unlisten`. What a page asked for
// goes with the page: a new document, a web process that ended and a closed
// window all clear its window's requests. Not thread-safe: the bridge keeps
// it on the UI thread.
#pragma once

#include <array>
#include <map>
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

  // Requests for events that go to every window change nothing and are not kept.
  void listen(const std::string& label, const std::string& event);
  void unlisten(const std::string& label, const std::string& event);
  // The page of window `label` is gone: reloaded, crashed or closed.
  void forget(const std::string& label);

  bool hears(const std::string& label, std::string_view event) const;
  // The windows that asked for `event`, by label.
  std::vector<std::string> listeners(std::string_view event) const;

 private:
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> by_label_;
};

}  // namespace corvane
