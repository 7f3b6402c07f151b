#include "platform/linux/net/updater.h"

#include <atomic>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/linux/net/https_fetch.h"
#include "platform/linux/net/minisign.h"
#include "platform/linux/net/program_file.h"
#include "platform/linux/net/update_feed.h"
#include "platform/linux/net/work_queue.h"

namespace corvane {
namespace {

constexpr uint64_t kMaxFeedBytes = 1024 * 1024;
// Progress is reported in steps of at least this much, so that a large
// package does not flood the page with events.
constexpr uint64_t kProgressStep = 64 * 1024;

struct Held {
  UpdateOffer offer;
  MinisignSignature signature;
  std::optional<std::string> package;  // downloaded and verified
  std::shared_ptr<std::atomic<bool>> closed = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace

struct Updater::Impl {
  UpdaterSettings settings;
  std::unique_ptr<WorkQueue> queue;

  std::mutex mutex;  // guards the members below
  std::map<uint64_t, std::shared_ptr<Held>> held;
  uint64_t next_rid = 1;

  bool stopped() const { return queue->stopping(); }

  std::shared_ptr<Held> find(uint64_t rid) {
    std::lock_guard lock(mutex);
    auto it = held.find(rid);
    return it == held.end() ? nullptr : it->second;
  }

  Result<std::optional<UpdateOffer>> read_feed(const std::string& endpoint, long timeout_ms) {
    std::string body;
    HttpsFetchOptions options{timeout_ms, settings.ca_file, [this] { return stopped(); }};
    HttpsFetchSink sink{nullptr, [&body](std::string_view piece) -> Status {
                          if (body.size() + piece.size() > kMaxFeedBytes) return make_error("the update feed is too large");
                          body.append(piece);
                          return {};
                        }};
    if (Status s = https_get(endpoint, options, sink); !s) return make_error("cannot read the update feed: " + s.error());
    return read_update_feed_text(body, settings.current_version, settings.target);
  }

  Result<std::optional<FoundUpdate>> check(long timeout_ms) {
    // Without a usable key nothing could ever be installed: say so at once.
    if (auto key = parse_minisign_public_key(settings.pubkey); !key) return make_error(key.error());
    if (settings.endpoints.empty()) return make_error("no update endpoint is configured");
    std::optional<std::string> last_error;
    for (const std::string& endpoint : settings.endpoints) {
      auto offer = read_feed(endpoint, timeout_ms);
      if (!offer) {
        last_error = offer.error();
        continue;
      }
      if (!offer->has_value()) return std::optional<FoundUpdate>();
      auto signature = parse_minisign_signature((*offer)->signature);
      if (!signature) return make_error("the update's signature is unusable: " + signature.error());
      auto h = std::make_shared<Held>();
      h->offer = std::move(**offer);
      h->signature = std::move(signature).value();
      FoundUpdate found;
      found.current_version = settings.current_version;
      found.version = h->offer.version;
      found.date = h->offer.pub_date;
      found.body = h->offer.notes;
      std::lock_guard lock(mutex);
      found.rid = next_rid++;
      held[found.rid] = std::move(h);
      return std::optional<FoundUpdate>(std::move(found));
    }
    return make_error(*last_error);
  }

  Status download(const std::shared_ptr<Held>& h, const Progress& progress) {
    const auto key = parse_minisign_public_key(settings.pubkey);
    if (!key) return make_error(key.error());
    std::string package;
    MinisignCheck check(h->signature);
    uint64_t unreported = 0;
    HttpsFetchOptions options{std::nullopt, settings.ca_file,
                              [this, closed = h->closed] { return stopped() || closed->load(); }};
    HttpsFetchSink sink{
        [&](std::optional<uint64_t> length) {
          progress(DownloadEvent{DownloadEvent::Kind::kStarted, length, 0});
        },
        [&](std::string_view piece) -> Status {
          if (package.size() + piece.size() > kMaxUpdatePackageBytes) return make_error("the update package is too large");
          package.append(piece);
          check.update(piece);
          unreported += piece.size();
          if (unreported >= kProgressStep) {
            progress(DownloadEvent{DownloadEvent::Kind::kProgress, std::nullopt, unreported});
            unreported = 0;
          }
          return {};
        }};
    if (Status s = https_get(h->offer.url, options, sink); !s) return make_error("cannot download the update: " + s.error());
    if (unreported > 0) progress(DownloadEvent{DownloadEvent::Kind::kProgress, std::nullopt, unreported});
    if (Status s = check.finish(*key); !s) return make_error("the update was refused: " + s.error());
    {
      std::lock_guard lock(mutex);
      h->package = std::move(package);
    }
    progress(DownloadEvent{DownloadEvent::Kind::kFinished, std::nullopt, 0});
    return {};
  }

  Status install(const std::shared_ptr<Held>& h) {
    std::optional<std::string> package;
    {
      std::lock_guard lock(mutex);
      if (h->package) package = *h->package;
    }
    if (!package) return make_error("the update has not been downloaded");
    return replace_program_file(settings.program, *package);
  }
};

Updater::Updater(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Result<std::unique_ptr<Updater>> Updater::start(UpdaterSettings settings) {
  auto impl = std::make_unique<Impl>();
  impl->settings = std::move(settings);
  auto queue = WorkQueue::start("updater");
  if (!queue) return std::move(queue).take_error();
  impl->queue = std::move(queue).value();
  return std::unique_ptr<Updater>(new Updater(std::move(impl)));
}

Updater::~Updater() { impl_->queue.reset(); }

void Updater::check(std::optional<long> timeout_ms, CheckDone done) {
  const long timeout = timeout_ms.value_or(kDefaultCheckTimeoutMs);
  Impl* impl = impl_.get();
  auto shared = std::make_shared<CheckDone>(std::move(done));
  impl->queue->post([impl, timeout, shared](bool go) {
    (*shared)(go ? impl->check(timeout) : make_error("the updater has stopped"));
  });
}

void Updater::download(uint64_t rid, Progress progress, Done done) {
  auto h = impl_->find(rid);
  if (!h) {
    done(make_error("no update with id " + std::to_string(rid)));
    return;
  }
  Impl* impl = impl_.get();
  auto shared = std::make_shared<Done>(std::move(done));
  impl->queue->post([impl, h, progress = std::move(progress), shared](bool go) {
    (*shared)(go ? impl->download(h, progress) : make_error("the updater has stopped"));
  });
}

void Updater::install(uint64_t rid, Done done) {
  auto h = impl_->find(rid);
  if (!h) {
    done(make_error("no update with id " + std::to_string(rid)));
    return;
  }
  Impl* impl = impl_.get();
  auto shared = std::make_shared<Done>(std::move(done));
  impl->queue->post([impl, h, shared](bool go) {
    (*shared)(go ? impl->install(h) : make_error("the updater has stopped"));
  });
}

Status Updater::close(uint64_t rid) {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->held.find(rid);
  if (it == impl_->held.end()) return make_error("no update with id " + std::to_string(rid));
  it->second->closed->store(true);
  impl_->held.erase(it);
  return {};
}

}  // namespace corvane
