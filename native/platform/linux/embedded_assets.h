// The front end's files as the program carries them: brotli-compressed at
// build time, addressed by absolute path ("/index.html", "/assets/...") and
// decompressed on request. The table only views static data; it is immutable
// and safe to read from any thread.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace corvane {

struct EmbeddedAsset {
  std::string_view path;    // absolute, "/index.html"
  std::string_view brotli;  // compressed bytes
  std::size_t size = 0;     // decompressed size
};

class AssetTable {
 public:
  AssetTable() = default;
  // `assets` must outlive the table; any order (the table sorts its index).
  explicit AssetTable(std::span<const EmbeddedAsset> assets);

  // The asset stored under exactly `path`, or nullptr.
  const EmbeddedAsset* find(std::string_view path) const;

  // The decompressed bytes of the asset at `path`; an error for a missing
  // asset ("not found: PATH") or a corrupt one.
  Result<std::string> read(std::string_view path) const;

  std::size_t size() const { return index_.size(); }

 private:
  std::vector<const EmbeddedAsset*> index_;  // ascending by path
};

// Decompresses one asset, checking that it yields exactly `asset.size` bytes.
Result<std::string> decompress_asset(const EmbeddedAsset& asset);

}  // namespace corvane
