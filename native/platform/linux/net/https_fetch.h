// One blocking GET over HTTPS for the updater: HTTPS only, redirects
// included (each to HTTPS again), the system's proxy settings; the body is
// handed over piece by piece. Runs on the calling thread (the updater's own)
// with a libsoup session and a main context of its own for the one call; no
// shared state, and nothing runs on the GTK main loop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace corvane {

struct HttpsFetchOptions {
  std::optional<long> timeout_ms;                // the whole exchange; none: no limit
  std::optional<std::filesystem::path> ca_file;  // trust this file's certificates instead of the system's
  std::function<bool()> abandoned;               // polled; true ends the transfer
};

struct HttpsFetchSink {
  // The body's length when the server tells it, before the first piece.
  std::function<void(std::optional<uint64_t> length)> on_start;
  // A failure ends the transfer with that error.
  std::function<Status(std::string_view piece)> on_piece;
};

// Fails on a transport failure, on an answer other than 2xx, or when a sink
// function or `abandoned` ends it.
Status https_get(const std::string& url, const HttpsFetchOptions& options, const HttpsFetchSink& sink);

}  // namespace corvane
