// The update feed at the release host's /latest.json: {version, notes,
// pub_date, platforms: {<target>: {url, signature}}}. Reading it decides
// whether there is an update for this program at all: only a version newer
// than the running one counts (a stale or replayed feed cannot downgrade),
// and an offer without a signature or with a package address other than
// HTTPS is refused outright. Pure functions; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane {

struct UpdateOffer {
  std::string version;
  std::string notes;                    // "" when the feed has none
  std::optional<std::string> pub_date;  // as the feed writes it
  std::string url;                      // https only
  std::string signature;                // as the feed carries it (minisign.h)
};

// The feed's key for the machine this program was built for: "linux-x86_64"
// on x86-64, "linux-aarch64" on 64-bit ARM.
std::string_view update_target();

// None when the feed offers nothing newer than `current_version`.
Result<std::optional<UpdateOffer>> read_update_feed(const nlohmann::json& feed, std::string_view current_version,
                                                    std::string_view target);

// The same from the feed's text as the release host serves it.
Result<std::optional<UpdateOffer>> read_update_feed_text(std::string_view text, std::string_view current_version,
                                                         std::string_view target);

}  // namespace corvane
