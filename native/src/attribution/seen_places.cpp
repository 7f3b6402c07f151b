#include "attribution/seen_places.h"

#include <limits>
#include <mutex>
#include <unordered_map>

#include "attribution/orderings.h"
#include "attribution/place_checks.h"
#include "common/json_write.h"
#include "text/trim.h"

namespace corvane {
namespace {

using Table = std::unordered_map<std::string, uint64_t>;

struct Tally {
  std::mutex mu;
  // Set when a change failed halfway (out of memory): from then on the
  // tables are not trusted, so additions and clearing are ignored and the
  // lists answer empty.
  bool damaged = false;
  Table apps;
  Table hosts;
};

Tally& tally() {
  static Tally* const instance = new Tally();  // never destroyed: pollers may outlive exit
  return *instance;
}

void add(Table& table, std::string_view name, uint64_t seconds) {
  auto it = table.find(std::string(name));
  if (it == table.end()) {
    if (table.size() >= kMaxSeenPlaces) return;
    it = table.emplace(std::string(name), 0).first;
  }
  const uint64_t room = std::numeric_limits<uint64_t>::max() - it->second;
  it->second += std::min(room, seconds);
}

// One table as a list: whole minutes, most first, cut to 24.
std::vector<SeenPlace> list_seen_places(const Table& table) {
  std::vector<SeenPlace> places;
  places.reserve(table.size());
  for (const auto& [name, seconds] : table) places.push_back(SeenPlace{name, seconds / 60});
  seen_place_order(places);
  if (places.size() > kListedSeenPlaces) places.resize(kListedSeenPlaces);
  return places;
}

void write_list(JsonWriter& out, const std::vector<SeenPlace>& places) {
  out.begin_array();
  for (const SeenPlace& p : places) {
    out.begin_object();
    out.key("value").string(p.value);
    out.key("minutes").u64(p.minutes);
    out.end_object();
  }
  out.end_array();
}

}  // namespace

void note_seen_place(std::string_view host, std::string_view app, uint64_t seconds) {
  const std::string_view program = text::trim(app);
  const std::string_view site = text::trim(host);
  const bool count_program = !program.empty() && !is_browser(program);
  const bool count_site = !site.empty() && !is_local_host(site);
  if (!count_program && !count_site) return;
  Tally& t = tally();
  std::lock_guard<std::mutex> guard(t.mu);
  if (t.damaged) return;
  try {
    if (count_program) add(t.apps, program, seconds);
    if (count_site) add(t.hosts, site, seconds);
  } catch (...) {
    t.damaged = true;
  }
}

void clear_seen_places() {
  Tally& t = tally();
  std::lock_guard<std::mutex> guard(t.mu);
  if (t.damaged) return;
  t.apps.clear();
  t.hosts.clear();
}

RecentPlaces recent_places() {
  Tally& t = tally();
  std::lock_guard<std::mutex> guard(t.mu);
  if (t.damaged) return {};
  try {
    return RecentPlaces{list_seen_places(t.apps), list_seen_places(t.hosts)};
  } catch (...) {
    // A list that could not be built leaves the tables as they were.
    return {};
  }
}

std::string recent_places_json(const RecentPlaces& places) {
  JsonWriter out;
  out.begin_array();
  write_list(out, places.apps);
  write_list(out, places.hosts);
  out.end_array();
  return out.take();
}

}  // namespace corvane
