#include "platform/linux/embedded_assets.h"

#include <algorithm>

#include <brotli/decode.h>

namespace corvane {

AssetTable::AssetTable(std::span<const EmbeddedAsset> assets) {
  index_.reserve(assets.size());
  for (const EmbeddedAsset& a : assets) index_.push_back(&a);
  std::sort(index_.begin(), index_.end(),
            [](const EmbeddedAsset* a, const EmbeddedAsset* b) { return a->path < b->path; });
}

const EmbeddedAsset* AssetTable::find(std::string_view path) const {
  auto it = std::lower_bound(index_.begin(), index_.end(), path,
                             [](const EmbeddedAsset* a, std::string_view p) { return a->path < p; });
  if (it == index_.end() || (*it)->path != path) return nullptr;
  return *it;
}

Result<std::string> AssetTable::read(std::string_view path) const {
  const EmbeddedAsset* asset = find(path);
  if (asset == nullptr) return make_error("not found: " + std::string(path));
  return decompress_asset(*asset);
}

Result<std::string> decompress_asset(const EmbeddedAsset& asset) {
  std::string out(asset.size, '\0');
  size_t decoded = out.size();
  // A stored size of 0 still needs a valid output pointer for the decoder.
  uint8_t scratch = 0;
  uint8_t* target = out.empty() ? &scratch : reinterpret_cast<uint8_t*>(out.data());
  BrotliDecoderResult r = BrotliDecoderDecompress(
      asset.brotli.size(), reinterpret_cast<const uint8_t*>(asset.brotli.data()), &decoded, target);
  if (r != BROTLI_DECODER_RESULT_SUCCESS || decoded != asset.size) {
    return make_error("corrupt embedded asset: " + std::string(asset.path));
  }
  return out;
}

}  // namespace corvane
