// The program's own commands for the session tokens (they need no grant and
// are not plugin commands):
//
//   credential_store_get    {key: string}                -> the token (string), or null when none is kept
//   credential_store_set    {key: string, value: string} -> null
//   credential_store_delete {key: string}                -> null
//
// `key` is "corvane_access_token" or "corvane_refresh_token"; any other key is
// refused. A failure answers its plain-text message. The router consults these
// before the program's command dispatcher (with_credential_commands).
//
// Arguments are read on the calling thread; the store itself is used on a
// thread of its own, because the Secret Service answers over D-Bus, and the
// answers come from that thread. Tokens are never logged.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "common/result.h"
#include "lib/dispatcher.h"
#include "platform/linux/credentials/credential_store.h"

namespace corvane {

class WorkQueue;

class CredentialCommands {
 public:
  static Result<std::unique_ptr<CredentialCommands>> start(std::unique_ptr<CredentialStore> store);
  // Waits for the store's running call; calls still queued are answered with an error.
  ~CredentialCommands();
  CredentialCommands(const CredentialCommands&) = delete;
  CredentialCommands& operator=(const CredentialCommands&) = delete;

  static bool handles(std::string_view command);

  // False, leaving the call untouched, when it is none of the three.
  bool invoke(CommandCall& call);

 private:
  CredentialCommands() = default;
  std::unique_ptr<CredentialStore> store_;
  std::unique_ptr<WorkQueue> queue_;
};

// `next` with the credential commands in front of it.
std::function<bool(CommandCall)> with_credential_commands(CredentialCommands& commands,
                                                         std::function<bool(CommandCall)> next);

}  // namespace corvane
