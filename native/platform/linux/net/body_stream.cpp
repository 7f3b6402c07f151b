#include "platform/linux/net/body_stream.h"

#include <algorithm>

#include "platform/linux/net/body_chunks.h"

namespace corvane {

std::optional<Result<BodyPiece>> BodyStream::take_locked(bool joined) {
  if (cancelled_) {
    drained_ = true;
    return Result<BodyPiece>(make_error("the body was cancelled"));
  }
  if (!buffer_.empty()) {
    const size_t n = std::min(buffer_.size(), kMaxChunkBytes);
    BodyPiece piece;
    if (n == buffer_.size()) {
      piece.bytes.swap(buffer_);
    } else {
      piece.bytes.assign(buffer_, 0, n);
      buffer_.erase(0, n);
    }
    // A failure after these bytes is told by the next read, as ever.
    piece.end = joined && buffer_.empty() && ended_;
    if (piece.end) drained_ = true;
    return Result<BodyPiece>(std::move(piece));
  }
  if (error_) {
    drained_ = true;
    return Result<BodyPiece>(make_error(*error_));
  }
  if (ended_) {
    drained_ = true;
    return Result<BodyPiece>(BodyPiece{std::string(), true});
  }
  return std::nullopt;
}

void BodyStream::answer_waiting(std::unique_lock<std::mutex> lock) {
  if (!waiting_) return;
  std::optional<Result<BodyPiece>> piece = take_locked(waiting_joined_);
  if (!piece) return;
  PieceReader reader = std::move(waiting_);
  waiting_ = nullptr;
  lock.unlock();
  reader(std::move(*piece));
}

void BodyStream::append(std::string_view bytes) {
  std::unique_lock lock(mutex_);
  if (cancelled_ || ended_ || error_ || bytes.empty()) return;
  buffer_.append(bytes);
  answer_waiting(std::move(lock));
}

void BodyStream::finish() {
  std::unique_lock lock(mutex_);
  if (cancelled_ || ended_ || error_) return;
  ended_ = true;
  answer_waiting(std::move(lock));
}

void BodyStream::fail(std::string error) {
  std::unique_lock lock(mutex_);
  if (cancelled_ || ended_ || error_) return;
  error_ = std::move(error);
  answer_waiting(std::move(lock));
}

void BodyStream::cancel() {
  PieceReader reader;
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

void BodyStream::start_read(PieceReader reader, bool joined) {
  std::optional<Result<BodyPiece>> piece;
  {
    std::lock_guard lock(mutex_);
    if (waiting_) {
      piece = Result<BodyPiece>(make_error("a read of this body is already waiting"));
    } else if (drained_) {
      piece = Result<BodyPiece>(make_error("the body has been read to its end"));
    } else {
      piece = take_locked(joined);
      if (!piece) {
        waiting_ = std::move(reader);
        waiting_joined_ = joined;
        return;
      }
    }
  }
  reader(std::move(*piece));
}

void BodyStream::read(Reader reader) {
  // Not joined, a piece holds bytes or the end, never both.
  start_read(
      [reader = std::move(reader)](Result<BodyPiece> piece) {
        if (!piece) return reader(std::move(piece).take_error());
        reader(piece->end ? end_chunk() : data_chunk(piece->bytes));
      },
      false);
}

void BodyStream::read_piece(PieceReader reader) { start_read(std::move(reader), true); }

bool BodyStream::drained() const {
  std::lock_guard lock(mutex_);
  return drained_ || cancelled_;
}

}  // namespace corvane
