#include "platform/linux/net/body_stream.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/linux/net/body_chunks.h"

namespace corvane {
namespace {

// What a read answered, if it has been answered yet.
struct Read {
  std::optional<Result<std::string>> got;
  BodyStream::Reader reader() {
    return [this](Result<std::string> chunk) { got.emplace(std::move(chunk)); };
  }
};

TEST(BodyChunks, FramesBytesWithTheirFlag) {
  EXPECT_EQ(bytes_json(data_chunk("hi")), "[104,105,0]");
  EXPECT_EQ(bytes_json(end_chunk()), "[1]");
  EXPECT_EQ(bytes_json(data_chunk(std::string("\xff\x01", 2))), "[255,1,0]");
  EXPECT_EQ(bytes_json(""), "[]");
}

TEST(BodyStream, AnswersAWaitingReaderWhenBytesCome) {
  BodyStream body;
  Read first;
  body.read(first.reader());
  EXPECT_FALSE(first.got.has_value());
  body.append("abc");
  ASSERT_TRUE(first.got && first.got->ok());
  EXPECT_EQ(first.got->value(), data_chunk("abc"));

  // Bytes that wait are handed out together; the end comes as its own chunk.
  body.append("de");
  body.append("f");
  body.finish();
  Read second, third, after;
  body.read(second.reader());
  body.read(third.reader());
  EXPECT_EQ(second.got->value(), data_chunk("def"));
  EXPECT_EQ(third.got->value(), end_chunk());
  EXPECT_TRUE(body.drained());
  body.read(after.reader());
  EXPECT_FALSE(after.got->ok());
}

TEST(BodyStream, SplitsLargeBuffersAtTheChunkLimit) {
  BodyStream body;
  body.append(std::string(kMaxChunkBytes + 10, 'x'));
  body.finish();
  Read a, b, c;
  body.read(a.reader());
  body.read(b.reader());
  body.read(c.reader());
  EXPECT_EQ(a.got->value().size(), kMaxChunkBytes + 1);
  EXPECT_EQ(b.got->value(), data_chunk(std::string(10, 'x')));
  EXPECT_EQ(c.got->value(), end_chunk());
}

TEST(BodyStream, FailureCancelAndDoubleReads) {
  {
    BodyStream body;
    body.append("ab");
    body.fail("connection reset");
    Read bytes, failure;
    body.read(bytes.reader());
    body.read(failure.reader());
    EXPECT_EQ(bytes.got->value(), data_chunk("ab"));  // what came before the failure is not lost
    ASSERT_FALSE(failure.got->ok());
    EXPECT_EQ(failure.got->error(), "connection reset");
  }
  {
    BodyStream body;
    Read waiting, second;
    body.read(waiting.reader());
    body.read(second.reader());
    ASSERT_TRUE(second.got.has_value());
    EXPECT_FALSE(second.got->ok());
    EXPECT_FALSE(waiting.got.has_value());
    body.cancel();
    ASSERT_TRUE(waiting.got.has_value());
    EXPECT_FALSE(waiting.got->ok());
    EXPECT_TRUE(body.drained());
    body.append("late");  // a transfer that has not noticed yet changes nothing
    Read after;
    body.read(after.reader());
    EXPECT_FALSE(after.got->ok());
  }
}

}  // namespace
}  // namespace corvane
