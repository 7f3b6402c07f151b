#include "platform/linux/net/update_feed.h"

#include "common/json_parse.h"
#include "platform/linux/net/semver.h"
#include "platform/linux/net/url_allow_list.h"

namespace corvane {
namespace {

using nlohmann::json;

std::optional<std::string> text_at(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

std::string_view update_target() {
#if defined(__aarch64__)
  return "linux-aarch64";
#else
  return "linux-x86_64";
#endif
}

Result<std::optional<UpdateOffer>> read_update_feed(const json& feed, std::string_view current_version,
                                                    std::string_view target) {
  if (!feed.is_object()) return make_error("the update feed is not a JSON object");
  const auto version = text_at(feed, "version");
  if (!version) return make_error("the update feed has no version");
  const auto offered = parse_semver(*version);
  if (!offered) return make_error("the update feed's version \"" + *version + "\" is not a semantic version");
  const auto running = parse_semver(current_version);
  if (!running) return make_error("the running version \"" + std::string(current_version) + "\" is not a semantic version");
  if (compare_semver(*offered, *running) <= 0) return std::optional<UpdateOffer>();

  auto platforms = feed.find("platforms");
  if (platforms == feed.end() || !platforms->is_object()) return make_error("the update feed has no platforms");
  auto entry = platforms->find(std::string(target));
  if (entry == platforms->end() || !entry->is_object()) {
    return make_error("the update feed has no package for " + std::string(target));
  }
  UpdateOffer offer;
  offer.version = *version;
  offer.notes = text_at(feed, "notes").value_or("");
  offer.pub_date = text_at(feed, "pub_date");
  const auto signature = text_at(*entry, "signature");
  if (!signature || signature->empty()) return make_error("the update package for " + std::string(target) + " is not signed");
  offer.signature = *signature;
  const auto url = text_at(*entry, "url");
  if (!url) return make_error("the update feed has no package address");
  const auto parsed = parse_http_url(*url);
  if (!parsed || parsed->scheme != "https") return make_error("the update package address is not an https URL");
  offer.url = parsed->url;
  return std::optional<UpdateOffer>(std::move(offer));
}

Result<std::optional<UpdateOffer>> read_update_feed_text(std::string_view text, std::string_view current_version,
                                                         std::string_view target) {
  const auto feed = parse_json(text);
  if (!feed && is_json_too_deep(feed.error())) return make_error("the update feed is " + feed.error());
  if (!feed) return make_error("the update feed is not JSON");
  return read_update_feed(*feed, current_version, target);
}

}  // namespace corvane
