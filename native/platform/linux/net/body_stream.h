// One response body on its way from the network thread to the front end's
// reads. The network thread appends bytes and finally ends or fails it;
// `read` answers the next chunk (body_chunks.h) at once when bytes are
// waiting, otherwise as soon as some come; `read_piece` answers the same
// bytes with the end told together with the last of them, so that a body
// that has all come by the first read takes one read instead of two. Every
// method is safe from any thread; readers are called without the stream's
// lock held, on the thread that made the chunk available.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace corvane {

// What one `read_piece` hands out: bytes (none only when the body ended
// without more), and whether the body has ended with them.
struct BodyPiece {
  std::string bytes;
  bool end = false;
};

class BodyStream {
 public:
  // Gets one framed chunk (data_chunk or end_chunk), or why there is none.
  using Reader = std::function<void(Result<std::string> chunk)>;
  using PieceReader = std::function<void(Result<BodyPiece> piece)>;

  void append(std::string_view bytes);
  void finish();
  void fail(std::string error);
  // Drops what is buffered; a waiting reader is told the body was cancelled.
  void cancel();

  // One read at a time, of either kind: a second read while one waits is refused.
  void read(Reader reader);
  void read_piece(PieceReader reader);

  // True once the end chunk or the failure has been handed to a reader, or the
  // stream was cancelled: nothing more will come out of it.
  bool drained() const;

 private:
  // Takes what a reader gets now, if anything, the end joined to the last
  // bytes when `joined`; lock held.
  std::optional<Result<BodyPiece>> take_locked(bool joined);
  void start_read(PieceReader reader, bool joined);
  // Hands what came to the waiting reader, if there is one and something came.
  void answer_waiting(std::unique_lock<std::mutex> lock);

  mutable std::mutex mutex_;
  std::string buffer_;
  bool ended_ = false;
  bool cancelled_ = false;
  bool drained_ = false;
  std::optional<std::string> error_;
  PieceReader waiting_;
  bool waiting_joined_ = false;
};

}  // namespace corvane
