#include "platform/linux/net/body_stream.h"

#include <algorithm>

#include "platform/linux/net/body_chunks.h"

namespace corvane {

std::optional<Result<std::string>> BodyStream::take_locked() {
  if (cancelled_) {
    drained_ = true;
    return Result<std::string>(make_error("the body was cancelled"));
  }
  if (!buffer_.empty()) {
    const size_t n = std::min(buffer_.size(), kMaxChunkBytes);
    std::string chunk = data_chunk(std::string_view(buffer_).substr(0, n));
    buffer_.erase(0, n);
    return Result<std::string>(std::move(chunk));
  }
  if (error_) {
    drained_ = true;
    return Result<std::string>(make_error(*error_));
  }
  if (ended_) {
    drained_ = true;
    return Result<std::string>(end_chunk());
  }
  return std::nullopt;
}

void BodyStream::append(std::string_view bytes) {
  Reader reader;
  std::optional<Result<std::string>> chunk;
  {
    std::lock_guard lock(mutex_);
    if (cancelled_ || ended_ || error_ || bytes.empty()) return;
    buffer_.append(bytes);
    if (!waiting_) return;
    chunk = take_locked();
    reader = std::move(waiting_);
    waiting_ = nullptr;
  }
  reader(std::move(*chunk));
}

void BodyStream::finish() {
  Reader reader;
  std::optional<Result<std::string>> chunk;
  {
    std::lock_guard lock(mutex_);
    if (cancelled_ || ended_ || error_) return;
    ended_ = true;
    if (!waiting_) return;
    chunk = take_locked();
    reader = std::move(waiting_);
    waiting_ = nullptr;
  }
  reader(std::move(*chunk));
}

void BodyStream::fail(std::string error) {
  Reader reader;
  std::optional<Result<std::string>> chunk;
  {
    std::lock_guard lock(mutex_);
    if (cancelled_ || ended_ || error_) return;
    error_ = std::move(error);
    if (!waiting_) return;
    chunk = take_locked();
    reader = std::move(waiting_);
    waiting_ = nullptr;
  }
  reader(std::move(*chunk));
}

void BodyStream::cancel() {
  Reader reader;
  {
    std::lock_guard lock(mutex_);
    if (cancelled_) return;
    cancelled_ = true;
    buffer_.clear();
    buffer_.shrink_to_fit();
    reader = std::move(waiting_);
    waiting_ = nullptr;
    if (reader) drained_ = true;
  }
  if (reader) reader(make_error("the body was cancelled"));
}

void BodyStream::read(Reader reader) {
  std::optional<Result<std::string>> chunk;
  {
    std::lock_guard lock(mutex_);
    if (waiting_) {
      chunk = Result<std::string>(make_error("a read of this body is already waiting"));
    } else if (drained_) {
      chunk = Result<std::string>(make_error("the body has been read to its end"));
    } else {
      chunk = take_locked();
      if (!chunk) {
        waiting_ = std::move(reader);
        return;
      }
    }
  }
  reader(std::move(*chunk));
}

bool BodyStream::drained() const {
  std::lock_guard lock(mutex_);
  return drained_ || cancelled_;
}

}  // namespace corvane
