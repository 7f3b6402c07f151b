#include "classifier/ml/features.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "classifier/ml/siphash.h"

namespace corvane {
namespace {

template <typename Hasher>
uint64_t hash_of(const std::vector<uint8_t>& message, uint64_t k0, uint64_t k1) {
  Hasher h(k0, k1);
  h.write(message.data(), message.size());
  return h.finish();
}

// The reference implementation's vectors: key 00..0f, message 00..(n-1).
TEST(SipHash, ReferenceVectorsOfSipHash24) {
  const uint64_t k0 = 0x0706050403020100ull;
  const uint64_t k1 = 0x0F0E0D0C0B0A0908ull;
  const uint64_t expected[] = {
      0x726FDB47DD0E0E31ull, 0x74F839C593DC67FDull, 0x0D6C8009D9A94F5Aull, 0x85676696D7FB7E2Dull,
      0xCF2794E0277187B7ull, 0x18765564CD99A68Dull, 0xCBC9466E58FEE3CEull, 0xAB0200F58B01D137ull,
      0x93F5F5799A932462ull, 0x9E0082DF0BA9E4B0ull, 0x7A5DBBC594DDB9F3ull, 0xF4B32F46226BADA7ull,
      0x751E8FBC860EE5FBull, 0x14EA5627C0843D90ull, 0xF723CA908E7AF2EEull, 0xA129CA6149BE45E5ull,
  };
  std::vector<uint8_t> message;
  for (uint64_t want : expected) {
    SCOPED_TRACE(message.size());
    EXPECT_EQ(hash_of<SipHasher24>(message, k0, k1), want);
    message.push_back(static_cast<uint8_t>(message.size()));
  }
}

// SipHash-1-3 with the zero key, as CPython (3.11+, PYTHONHASHSEED=0) hashes
// bytes objects: an independent implementation of the same function.
TEST(SipHash, SipHash13WithZeroKey) {
  struct Case {
    std::vector<uint8_t> message;
    uint64_t want;
  };
  std::vector<uint8_t> seq15, seq63;
  for (uint8_t i = 0; i < 15; ++i) seq15.push_back(i);
  for (uint8_t i = 0; i < 63; ++i) seq63.push_back(i);
  const Case cases[] = {
      {{0x00}, 0x68a914128e01e473ull},
      {{0, 1, 2, 3, 4, 5, 6, 7}, 0xead411e67ebe2eeaull},
      {seq15, 0xf30eb725bb91c9eaull},
      {seq63, 0x385d3e39e5f37359ull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.size());
    EXPECT_EQ(hash_of<SipHasher13>(c.message, 0, 0), c.want);
  }
}

// Pieces without storage hash as nothing (and read nothing).
TEST(SipHash, EmptyPiecesChangeNothing) {
  const std::string_view text = "Sprint board";
  SipHasher13 whole;
  whole.write(text);
  SipHasher13 pieces;
  pieces.write(std::string_view{});
  pieces.write(text.substr(0, 5));
  pieces.write(nullptr, 0);
  pieces.write(text.substr(5));
  pieces.write(std::string_view{});
  EXPECT_EQ(pieces.finish(), whole.finish());
}

TEST(SipHash, StreamingEqualsOneShot) {
  std::vector<uint8_t> message;
  for (int i = 0; i < 80; ++i) message.push_back(static_cast<uint8_t>(i * 7 + 3));
  const uint64_t whole = hash_of<SipHasher13>(message, 0, 0);
  for (size_t split_a = 0; split_a <= message.size(); split_a += 3) {
    for (size_t split_b = split_a; split_b <= message.size(); split_b += 5) {
      SipHasher13 h;
      h.write(message.data(), split_a);
      h.write(message.data() + split_a, split_b - split_a);
      h.write(message.data() + split_b, message.size() - split_b);
      ASSERT_EQ(h.finish(), whole) << split_a << "," << split_b;
    }
  }
}

TEST(Features, TokenSlots) {
  struct Case {
    const char* token;
    uint32_t slot;
  };
  // Slots follow from the hash values above: value mod 16384.
  const Case cases[] = {
      {"app=winword", 0x142c0a5e064fc917ull % FEATURE_DIM},
      {"t=q3", 0x969f9747688a6b5dull % FEATURE_DIM},
      {"t=\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB5\xD0\xBA\xD1\x82", 0xe8d6178437da0b94ull % FEATURE_DIM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(feature_slot(c.token), c.slot);
  }
  // The prefix keeps a word in the program name apart from the same word in a title.
  EXPECT_NE(feature_slot("a=code"), feature_slot("t=code"));
}

std::vector<uint32_t> slots_of(std::initializer_list<const char*> tokens) {
  std::vector<uint32_t> out;
  for (const char* t : tokens) out.push_back(feature_slot(t));
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

TEST(Features, Extraction) {
  struct Case {
    const char* app;
    const char* title;
    std::vector<uint32_t> slots;
  };
  const Case cases[] = {
      {"WinWord", "Q3 Report - Word",
       slots_of({"app=winword", "a=winword", "t=q3", "t=report", "t=word"})},
      // No "app=" token without a program; one-byte runs are no words.
      {"", "a b c - x", {}},
      {"", "", {}},
      // The whole name keeps its spaces and dots; its words are split.
      {"Docker Desktop", "", slots_of({"app=docker desktop", "a=docker", "a=desktop"})},
      // The same word in the name and in the title gives two features.
      {"code", "code", slots_of({"app=code", "a=code", "t=code"})},
      // Repeats count once.
      {"", "Jira jira JIRA", slots_of({"t=jira"})},
      // Words are lower-cased with the full mapping; Cyrillic is word text.
      {"", "\xD0\x9F\xD0\xA0\xD0\x9E\xD0\x95\xD0\x9A\xD0\xA2!",
       slots_of({"t=\xD0\xBF\xD1\x80\xD0\xBE\xD0\xB5\xD0\xBA\xD1\x82"})},
      // A single two-byte letter is long enough.
      {"", "\xC3\x84 x", slots_of({"t=\xC3\xA4"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.app) + "|" + c.title);
    EXPECT_EQ(extract_features(c.app, c.title), c.slots);
  }
}

}  // namespace
}  // namespace corvane
