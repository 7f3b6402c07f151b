// The session's credential store: the access and refresh tokens, and nothing
// else, kept in the system's Secret Service. The first use asks whether a
// Secret Service answers at all; where none does (no session bus, no
// keyring), the tokens live in this process's memory until it ends and are
// never written to a file. Tokens are never logged.
//
// A store is used by one thread at a time (credential_commands.h gives it a
// thread of its own); the backend's calls may block on D-Bus.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace corvane {

// The only keys the store takes.
inline constexpr const char* kCredentialKeys[] = {"corvane_access_token", "corvane_refresh_token"};

bool is_credential_key(std::string_view key);

// What the store needs of the system's credential store.
class SecretBackend {
 public:
  virtual ~SecretBackend() = default;
  // Whether the service answers; asked once, before anything else.
  virtual Status probe() = 0;
  virtual Result<std::optional<std::string>> get(const std::string& key) = 0;
  virtual Status set(const std::string& key, const std::string& value) = 0;
  virtual Status remove(const std::string& key) = 0;
};

class CredentialStore {
 public:
  // `backend` may be null: memory only from the start.
  explicit CredentialStore(std::unique_ptr<SecretBackend> backend) : backend_(std::move(backend)) {}

  Result<std::optional<std::string>> get(std::string_view key);
  Status set(std::string_view key, const std::string& value);
  Status remove(std::string_view key);

  // True once the store has settled on memory.
  bool in_memory() const { return probed_ && !backend_; }

 private:
  Status check_key(std::string_view key) const;
  // On first use: keeps the backend when it answers, else drops it.
  void settle();

  std::unique_ptr<SecretBackend> backend_;
  bool probed_ = false;
  std::map<std::string, std::string, std::less<>> memory_;
};

}  // namespace corvane
