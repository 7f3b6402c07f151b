#include "classifier/semantic/vector_bytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace corvane::semantic {

VectorBytes::~VectorBytes() { release(); }

VectorBytes::VectorBytes(VectorBytes&& other) noexcept { *this = std::move(other); }

VectorBytes& VectorBytes::operator=(VectorBytes&& other) noexcept {
  if (this == &other) return *this;
  release();
  const bool own = other.mapping_ == nullptr;
  owned_ = std::move(other.owned_);
  mapping_ = std::exchange(other.mapping_, nullptr);
  data_ = own ? owned_.data() : std::exchange(other.data_, nullptr);
  size_ = std::exchange(other.size_, 0);
  other.data_ = nullptr;
  return *this;
}

void VectorBytes::release() {
  if (mapping_ != nullptr) munmap(mapping_, size_);
  mapping_ = nullptr;
  owned_.clear();
  data_ = nullptr;
  size_ = 0;
}

std::optional<VectorBytes> VectorBytes::map_file(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  VectorBytes bytes;
  if (info.st_size > 0) {
    const auto length = static_cast<std::size_t>(info.st_size);
    void* at = mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    if (at == MAP_FAILED) {
      close(fd);
      return std::nullopt;
    }
    bytes.mapping_ = at;
    bytes.data_ = static_cast<const int8_t*>(at);
    bytes.size_ = length;
  }
  // The mapping keeps the file; the descriptor is no longer needed.
  close(fd);
  return bytes;
}

}  // namespace corvane::semantic
