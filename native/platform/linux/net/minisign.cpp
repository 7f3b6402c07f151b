#include "platform/linux/net/minisign.h"

#include <sodium.h>

#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace corvane {
namespace {

constexpr std::string_view kUntrusted = "untrusted comment:";
constexpr std::string_view kTrusted = "trusted comment: ";

bool sodium_ready() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = sodium_init() >= 0; });
  return ready;
}

std::optional<std::vector<uint8_t>> from_base64(std::string_view text) {
  std::vector<uint8_t> out(text.size() / 4 * 3 + 3);
  size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), " \t\r\n", &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return out;
}

// The text of a minisign file, given either as itself or as its Base64.
std::optional<std::string> file_text(std::string_view given) {
  if (given.substr(0, kUntrusted.size()) == kUntrusted) return std::string(given);
  auto decoded = from_base64(given);
  if (!decoded) return std::nullopt;
  std::string text(decoded->begin(), decoded->end());
  if (text.substr(0, kUntrusted.size()) != kUntrusted) return std::nullopt;
  return text;
}

}  // namespace

struct MinisignCheck::Hash {
  crypto_generichash_state state;
};

std::string minisign_key_id_text(const std::array<uint8_t, 8>& key_id) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (size_t i = key_id.size(); i-- > 0;) {
    out.push_back(kHex[key_id[i] >> 4]);
    out.push_back(kHex[key_id[i] & 15]);
  }
  return out;
}

Result<MinisignPublicKey> parse_minisign_public_key(std::string_view text) {
  if (!sodium_ready()) return make_error("libsodium could not be initialised");
  std::string key_line(text);
  if (auto file = file_text(text)) {
    const auto lines = lines_of(*file);
    if (lines.size() < 2) return make_error("the update key has no key line");
    key_line = std::string(lines[1]);
  }
  const auto bytes = from_base64(key_line);
  if (!bytes || bytes->size() != 42) return make_error("the update key is not a minisign public key");
  if ((*bytes)[0] != 'E' || (*bytes)[1] != 'd') return make_error("the update key is not an Ed25519 key");
  MinisignPublicKey key;
  std::memcpy(key.key_id.data(), bytes->data() + 2, 8);
  std::memcpy(key.key.data(), bytes->data() + 10, 32);
  return key;
}

Result<MinisignSignature> parse_minisign_signature(std::string_view text) {
  if (!sodium_ready()) return make_error("libsodium could not be initialised");
  const auto file = file_text(text);
  if (!file) return make_error("the signature is not a minisign signature");
  const auto lines = lines_of(*file);
  if (lines.size() < 4) return make_error("the signature is incomplete");
  const auto sig = from_base64(lines[1]);
  if (!sig || sig->size() != 74) return make_error("the signature line is malformed");
  MinisignSignature out;
  const std::string_view algorithm(reinterpret_cast<const char*>(sig->data()), 2);
  if (algorithm == "ED") {
    out.prehashed = true;
  } else if (algorithm == "Ed") {
    out.prehashed = false;
  } else {
    return make_error("the signature uses an unknown algorithm");
  }
  std::memcpy(out.key_id.data(), sig->data() + 2, 8);
  std::memcpy(out.signature.data(), sig->data() + 10, 64);
  if (lines[2].substr(0, kTrusted.size()) != kTrusted) return make_error("the signature has no trusted comment");
  out.trusted_comment = std::string(lines[2].substr(kTrusted.size()));
  const auto global = from_base64(lines[3]);
  if (!global || global->size() != 64) return make_error("the global signature is malformed");
  std::memcpy(out.global_signature.data(), global->data(), 64);
  return out;
}

MinisignCheck::MinisignCheck(MinisignSignature signature) : signature_(std::move(signature)) {
  if (!signature_.prehashed) return;
  hash_ = std::make_unique<Hash>();
  crypto_generichash_init(&hash_->state, nullptr, 0, crypto_generichash_BYTES_MAX);
}

MinisignCheck::~MinisignCheck() = default;

void MinisignCheck::update(std::string_view bytes) {
  if (hash_) {
    crypto_generichash_update(&hash_->state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return;
  }
  whole_.append(bytes);
}

Status MinisignCheck::finish(const MinisignPublicKey& key) {
  if (!sodium_ready()) return make_error("libsodium could not be initialised");
  if (signature_.key_id != key.key_id) {
    return make_error("the package was signed with key " + minisign_key_id_text(signature_.key_id) +
                      ", not with the update key " + minisign_key_id_text(key.key_id));
  }
  int verified = -1;
  if (hash_) {
    unsigned char digest[crypto_generichash_BYTES_MAX];
    crypto_generichash_final(&hash_->state, digest, sizeof digest);
    verified = crypto_sign_verify_detached(signature_.signature.data(), digest, sizeof digest, key.key.data());
  } else {
    verified = crypto_sign_verify_detached(signature_.signature.data(),
                                           reinterpret_cast<const unsigned char*>(whole_.data()), whole_.size(),
                                           key.key.data());
  }
  if (verified != 0) return make_error("the package's signature does not verify");

  std::string signed_comment(reinterpret_cast<const char*>(signature_.signature.data()), 64);
  signed_comment += signature_.trusted_comment;
  if (crypto_sign_verify_detached(signature_.global_signature.data(),
                                  reinterpret_cast<const unsigned char*>(signed_comment.data()),
                                  signed_comment.size(), key.key.data()) != 0) {
    return make_error("the signature's trusted comment does not verify");
  }
  return {};
}

Status verify_minisign(const MinisignPublicKey& key, const MinisignSignature& signature, std::string_view message) {
  MinisignCheck check(signature);
  check.update(message);
  return check.finish(key);
}

}  // namespace corvane
