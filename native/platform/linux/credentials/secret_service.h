// The credential store's backend on the Secret Service through libsecret:
// one item per key in the default collection, under a schema named after the
// program's identifier. A service without a default keyring counts as no
// service (making one would need a prompt). Every call is bounded in time, so
// that a keyring waiting for an unlock prompt nobody answers cannot hold the
// caller forever.
// Calls block on D-Bus; use from one thread at a time, never the UI thread.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/linux/credentials/credential_store.h"

namespace corvane {

inline constexpr std::chrono::milliseconds kSecretServiceTimeout{30000};

// `identifier` is the program's ("com.quorvi.corvane").
std::unique_ptr<SecretBackend> make_secret_service_backend(const std::string& identifier,
                                                           std::chrono::milliseconds timeout = kSecretServiceTimeout);

}  // namespace corvane
