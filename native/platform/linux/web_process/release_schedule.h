// When the web processes' module (release_memory.cpp) runs its release of
// memory: what pages going and screens settling ask for, and which of those
// one release answers. Kept apart from the engine and the main loop so that
// the order of those can be tried; times are milliseconds of one clock.
#pragma once

#include <cstdint>
#include <optional>

namespace corvane::web_process {

class ReleaseSchedule {
 public:
  // Long enough for the closed page's teardown, queued behind its close, to
  // let go of what it holds; short beside the pressure handler's 30 s poll.
  static constexpr std::int64_t kAfterPageGoneMs = 1000;
  // The screens of a start follow one another quickly (a kept session's bar
  // straight after the page's start, the sign-in's steps, the dashboard
  // opened from a bar just shown): each one told moves the release this much
  // later, so a series of them runs it once, after the last. Short beside
  // the time a user looks at a first screen before using it.
  static constexpr std::int64_t kSettledQuietMs = 2000;

  // A page went; `others_stand` is false for the last one, which ends the
  // process and leaves nothing to give back to. Each page gone moves the
  // close's release to a second after it: one still due for a page that went
  // just before would run while this page's teardown still holds what it
  // had, and this page would get no release of its own.
  void page_gone(std::int64_t now, bool others_stand) {
    settled_since_gone_ = false;
    if (others_stand) close_due_ = now + kAfterPageGoneMs;
  }

  void screen_settled(std::int64_t now) {
    settled_due_ = now + kSettledQuietMs;
    settled_since_gone_ = true;
  }

  // When the next release is due, if one is.
  std::optional<std::int64_t> next_due() const {
    if (close_due_ && settled_due_) return *close_due_ < *settled_due_ ? close_due_ : settled_due_;
    return close_due_ ? close_due_ : settled_due_;
  }

  // True when a release is due by `now`; what it answers is taken off. A
  // screen told settled before the page went has its release answered by the
  // close's, which comes later; one told since (the bar shown again once the
  // dashboard went) may still be making what its own release is for, and
  // keeps it.
  bool take_due(std::int64_t now) {
    bool run = false;
    if (close_due_ && *close_due_ <= now) {
      close_due_.reset();
      if (!settled_since_gone_) settled_due_.reset();
      run = true;
    }
    if (settled_due_ && *settled_due_ <= now) {
      settled_due_.reset();
      run = true;
    }
    return run;
  }

 private:
  std::optional<std::int64_t> close_due_;
  std::optional<std::int64_t> settled_due_;
  bool settled_since_gone_ = false;
};

}  // namespace corvane::web_process
