#include "platform/linux/event_interest.h"

#include <algorithm>
#include <iterator>

namespace corvane {

bool EventInterest::on_request(std::string_view event) {
  return std::find(kOnRequestEvents.begin(), kOnRequestEvents.end(), event) != kOnRequestEvents.end();
}

bool EventInterest::listen(const std::string& label, const std::string& event) {
  if (!on_request(event)) return false;
  return by_label_[label].insert(event).second;
}

void EventInterest::unlisten(const std::string& label, const std::string& event) {
  auto it = by_label_.find(label);
  if (it == by_label_.end()) return;
  it->second.erase(event);
  if (it->second.empty()) by_label_.erase(it);
}

void EventInterest::forget(const std::string& label) {
  by_label_.erase(label);
  for (auto it = kept_.begin(); it != kept_.end();) {
    it = it->second.sender == label ? kept_.erase(it) : std::next(it);
  }
}

void EventInterest::keep(const std::string& sender, std::string_view event, std::string payload_json) {
  if (!on_request(event)) return;
  auto it = kept_.find(event);
  if (it == kept_.end()) {
    kept_.emplace(std::string(event), Kept{sender, std::move(payload_json)});
    return;
  }
  it->second = Kept{sender, std::move(payload_json)};
}

std::optional<std::string> EventInterest::kept(std::string_view event) const {
  auto it = kept_.find(event);
  if (it == kept_.end()) return std::nullopt;
  return it->second.payload_json;
}

bool EventInterest::hears(const std::string& label, std::string_view event) const {
  auto it = by_label_.find(label);
  return it != by_label_.end() && it->second.find(event) != it->second.end();
}

std::vector<std::string> EventInterest::listeners(std::string_view event) const {
  std::vector<std::string> out;
  for (const auto& [label, events] : by_label_) {
    if (events.find(event) != events.end()) out.push_back(label);
  }
  return out;
}

}  // namespace corvane
