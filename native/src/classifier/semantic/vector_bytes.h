// The artifact's token vectors as read-only bytes: either a view of
// `vectors.i8` mapped from the resource folder (file-backed and shared, so
// the kernel can drop its pages under pressure and every process that maps
// the file shares them) or bytes held in memory, for artifacts built by
// hand. Immutable; safe to read from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace corvane::semantic {

class VectorBytes {
 public:
  VectorBytes() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): a table built in memory stands in for the file
  VectorBytes(std::vector<int8_t> bytes) : owned_(std::move(bytes)), data_(owned_.data()), size_(owned_.size()) {}
  ~VectorBytes();
  VectorBytes(VectorBytes&& other) noexcept;
  VectorBytes& operator=(VectorBytes&& other) noexcept;
  VectorBytes(const VectorBytes&) = delete;
  VectorBytes& operator=(const VectorBytes&) = delete;

  // Maps the whole of `file` read-only; none when it cannot be opened, is
  // not a regular file or cannot be mapped. An empty file gives no bytes.
  static std::optional<VectorBytes> map_file(const std::filesystem::path& file);

  const int8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  int8_t operator[](std::size_t i) const { return data_[i]; }
  // Whether the bytes are a mapping of the file rather than a copy in memory.
  bool mapped() const { return mapping_ != nullptr; }

 private:
  void release();

  std::vector<int8_t> owned_;
  void* mapping_ = nullptr;
  const int8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace corvane::semantic
