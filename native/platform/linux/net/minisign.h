// Minisign signatures of update packages, verified with libsodium's Ed25519.
// A public key is "Ed" + an 8-byte key id + 32 key bytes; a signature file
// has an untrusted comment, the signature ("ED": over the BLAKE2b-512 hash of
// the file, the current algorithm; "Ed": over the file itself, the legacy
// one) with the signing key's id, a trusted comment, and a global signature
// over the signature and the trusted comment. A package is good only when
// the key ids match and both signatures verify. Pure functions and plain
// values; any thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/result.h"

namespace corvane {

struct MinisignPublicKey {
  std::array<uint8_t, 8> key_id{};
  std::array<uint8_t, 32> key{};
};

struct MinisignSignature {
  bool prehashed = true;  // "ED"; false for the legacy "Ed"
  std::array<uint8_t, 8> key_id{};
  std::array<uint8_t, 64> signature{};
  std::string trusted_comment;
  std::array<uint8_t, 64> global_signature{};
};

// The key as configured: the Base64 of the whole two-line .pub file, or its
// key line alone.
Result<MinisignPublicKey> parse_minisign_public_key(std::string_view text);

// A signature as an update feed carries it: the Base64 of the whole .minisig
// file, or the file's text itself.
Result<MinisignSignature> parse_minisign_signature(std::string_view text);

// The key id as minisign prints it: 16 upper-case hex digits, last byte first.
std::string minisign_key_id_text(const std::array<uint8_t, 8>& key_id);

// Checks a file fed in pieces, so that a package need not be held in memory
// for the current algorithm (the legacy one signs the whole file and keeps it).
class MinisignCheck {
 public:
  explicit MinisignCheck(MinisignSignature signature);
  ~MinisignCheck();
  MinisignCheck(const MinisignCheck&) = delete;
  MinisignCheck& operator=(const MinisignCheck&) = delete;

  void update(std::string_view bytes);
  // Once, after the last piece; the error says which check failed.
  Status finish(const MinisignPublicKey& key);

 private:
  struct Hash;
  MinisignSignature signature_;
  std::string whole_;  // legacy only
  std::unique_ptr<Hash> hash_;  // current algorithm only
};

// The whole check over bytes in memory.
Status verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature, std::string_view message);

}  // namespace corvane
