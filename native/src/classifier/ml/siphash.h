// SipHash as a streaming hasher. The classifier uses SipHash-1-3 with an
// all-zero key for feature slots and cache fingerprints; those values end up
// in model.json, so they must never change. The round counts are template
// parameters only so that the published SipHash-2-4 vectors can check the
// shared code. A hasher is a plain value: one per thread, no shared state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace corvane {

template <int CRounds, int DRounds>
class SipHasher {
 public:
  explicit SipHasher(uint64_t k0 = 0, uint64_t k1 = 0)
      : v0_(k0 ^ 0x736f6d6570736575ull),
        v1_(k1 ^ 0x646f72616e646f6dull),
        v2_(k0 ^ 0x6c7967656e657261ull),
        v3_(k1 ^ 0x7465646279746573ull) {}

  void write(const void* data, size_t size) {
    // An empty piece may come without storage (an empty string_view's data is
    // null), and memcpy from null is undefined even for no bytes.
    if (size == 0) return;
    const auto* bytes = static_cast<const uint8_t*>(data);
    total_ += size;
    if (tail_size_ > 0) {
      const size_t take = size < 8 - tail_size_ ? size : 8 - tail_size_;
      std::memcpy(tail_ + tail_size_, bytes, take);
      tail_size_ += take;
      bytes += take;
      size -= take;
      if (tail_size_ < 8) return;
      compress(load(tail_));
      tail_size_ = 0;
    }
    while (size >= 8) {
      compress(load(bytes));
      bytes += 8;
      size -= 8;
    }
    std::memcpy(tail_, bytes, size);
    tail_size_ = size;
  }

  void write(std::string_view text) { write(text.data(), text.size()); }

  void write_byte(uint8_t byte) {
    if (tail_size_ < 7) {
      tail_[tail_size_++] = byte;
      ++total_;
      return;
    }
    write(&byte, 1);
  }

  uint64_t finish() const {
    SipHasher copy = *this;
    uint8_t last[8] = {};
    std::memcpy(last, copy.tail_, copy.tail_size_);
    const uint64_t b = (static_cast<uint64_t>(copy.total_) << 56) | load(last);
    copy.compress(b);
    copy.v2_ ^= 0xff;
    for (int i = 0; i < DRounds; ++i) copy.round();
    return copy.v0_ ^ copy.v1_ ^ copy.v2_ ^ copy.v3_;
  }

 private:
  static uint64_t rotl(uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

  // Message words are little-endian; so is every host the core runs on.
  static uint64_t load(const uint8_t* p) {
    uint64_t m;
    std::memcpy(&m, p, 8);
    return m;
  }

  void round() {
    v0_ += v1_;
    v1_ = rotl(v1_, 13);
    v1_ ^= v0_;
    v0_ = rotl(v0_, 32);
    v2_ += v3_;
    v3_ = rotl(v3_, 16);
    v3_ ^= v2_;
    v0_ += v3_;
    v3_ = rotl(v3_, 21);
    v3_ ^= v0_;
    v2_ += v1_;
    v1_ = rotl(v1_, 17);
    v1_ ^= v2_;
    v2_ = rotl(v2_, 32);
  }

  void compress(uint64_t m) {
    v3_ ^= m;
    for (int i = 0; i < CRounds; ++i) round();
    v0_ ^= m;
  }

  uint64_t v0_, v1_, v2_, v3_;
  uint8_t tail_[8] = {};
  size_t tail_size_ = 0;
  size_t total_ = 0;
};

using SipHasher13 = SipHasher<1, 3>;
using SipHasher24 = SipHasher<2, 4>;

}  // namespace corvane
