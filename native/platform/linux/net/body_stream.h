// One response body on its way from the network thread to the front end's
// reads. The network thread appends bytes and finally ends or fails it;
// `read` answers the next chunk (body_chunks.h) at once when bytes are
// waiting, otherwise as soon as some come. Every method is safe from any
// thread; readers are called without the stream's lock held, on the thread
// that made the chunk available.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace corvane {

class BodyStream {
 public:
  // Gets one framed chunk (data_chunk or end_chunk), or why there is none.
  using Reader = std::function<void(Result<std::string> chunk)>;

  void append(std::string_view bytes);
  void finish();
  void fail(std::string error);
  // Drops what is buffered; a waiting reader is told the body was cancelled.
  void cancel();

  // One read at a time: a second read while one waits is refused.
  void read(Reader reader);

  // True once the end chunk or the failure has been handed to a reader, or the
  // stream was cancelled: nothing more will come out of it.
  bool drained() const;

 private:
  // Takes what the waiting reader gets now, if anything; lock held.
  std::optional<Result<std::string>> take_locked();

  mutable std::mutex mutex_;
  std::string buffer_;
  bool ended_ = false;
  bool cancelled_ = false;
  bool drained_ = false;
  std::optional<std::string> error_;
  Reader waiting_;
};

}  // namespace corvane
