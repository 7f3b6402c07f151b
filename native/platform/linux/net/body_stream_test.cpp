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

TEST(BodyChunks, Base64BothWays) {
  struct Case {
    std::string bytes;
    const char* text;
  };
  const Case cases[] = {{"", ""},
                        {"h", "aA=="},
                        {"hi", "aGk="},
                        {"hi!", "aGkh"},
                        {std::string("\xff\x00\x80", 3), "/wCA"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(encode_base64(c.bytes), c.text);
    EXPECT_EQ(decode_base64(c.text), c.bytes);
  }
  // Nothing but exact Base64 is read: no missing padding, spaces, other alphabets or trailing text.
  for (const char* bad : {"aGk", "aG k=", "aGk=\n", "aGk=aGk=", "a-_=", "aGk=="}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(decode_base64(bad).has_value());
  }
  EXPECT_EQ(base64_piece_json("hi", true), R"({"bytes":"aGk=","end":true})");
  EXPECT_EQ(base64_piece_json("", false), R"({"bytes":"","end":false})");
}

// What a piece read answered, if it has been answered yet.
struct PieceRead {
  std::optional<Result<BodyPiece>> got;
  BodyStream::PieceReader reader() {
    return [this](Result<BodyPiece> piece) { got.emplace(std::move(piece)); };
  }
  bool is(std::string_view bytes, bool end) const {
    return got && got->ok() && got->value().bytes == bytes && got->value().end == end;
  }
};

TEST(BodyStream, PieceReadsTellTheEndWithTheLastBytes) {
  {
    // A body that has come whole: one read.
    BodyStream body;
    body.append("ab");
    body.append("c");
    body.finish();
    PieceRead whole, after;
    body.read_piece(whole.reader());
    EXPECT_TRUE(whole.is("abc", true));
    EXPECT_TRUE(body.drained());
    body.read_piece(after.reader());
    EXPECT_FALSE(after.got->ok());
  }
  {
    // A waiting read takes the bytes as they come; the end follows alone.
    BodyStream body;
    PieceRead first, second;
    body.read_piece(first.reader());
    body.append("ab");
    EXPECT_TRUE(first.is("ab", false));
    body.read_piece(second.reader());
    EXPECT_FALSE(second.got.has_value());
    body.finish();
    EXPECT_TRUE(second.is("", true));
    EXPECT_TRUE(body.drained());
  }
  {
    // Past the chunk limit the end goes with the last piece only.
    BodyStream body;
    body.append(std::string(kMaxChunkBytes + 3, 'x'));
    body.finish();
    PieceRead a, b;
    body.read_piece(a.reader());
    body.read_piece(b.reader());
    EXPECT_TRUE(a.is(std::string(kMaxChunkBytes, 'x'), false));
    EXPECT_TRUE(b.is("xxx", true));
  }
  {
    // A failure after some bytes: the bytes, then the failure.
    BodyStream body;
    body.append("ab");
    body.fail("connection reset");
    PieceRead bytes, failure;
    body.read_piece(bytes.reader());
    body.read_piece(failure.reader());
    EXPECT_TRUE(bytes.is("ab", false));
    ASSERT_TRUE(failure.got && !failure.got->ok());
    EXPECT_EQ(failure.got->error(), "connection reset");
  }
  {
    // One read at a time, whatever its kind.
    BodyStream body;
    PieceRead waiting;
    Read framed;
    body.read_piece(waiting.reader());
    body.read(framed.reader());
    ASSERT_TRUE(framed.got.has_value());
    EXPECT_FALSE(framed.got->ok());
    body.cancel();
    ASSERT_TRUE(waiting.got.has_value());
    EXPECT_FALSE(waiting.got->ok());
  }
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
