#include "platform/linux/credentials/credential_store.h"

#include <algorithm>

#include "common/log.h"

namespace corvane {

bool is_credential_key(std::string_view key) {
  return std::any_of(std::begin(kCredentialKeys), std::end(kCredentialKeys),
                     [key](const char* k) { return key == k; });
}

Status CredentialStore::check_key(std::string_view key) const {
  if (is_credential_key(key)) return {};
  return make_error("the credential store keeps no key \"" + std::string(key) + "\"");
}

void CredentialStore::settle() {
  if (probed_) return;
  probed_ = true;
  if (!backend_) {
    log_line("[credentials] no Secret Service; the session tokens are kept in memory until the program ends");
    return;
  }
  if (Status s = backend_->probe(); !s) {
    log_line("[credentials] no Secret Service answers (" + s.error() +
             "); the session tokens are kept in memory until the program ends");
    backend_.reset();
  }
}

Result<std::optional<std::string>> CredentialStore::get(std::string_view key) {
  if (Status s = check_key(key); !s) return std::move(s).take_error();
  settle();
  if (backend_) return backend_->get(std::string(key));
  auto it = memory_.find(key);
  if (it == memory_.end()) return std::optional<std::string>();
  return std::optional<std::string>(it->second);
}

Status CredentialStore::set(std::string_view key, const std::string& value) {
  if (Status s = check_key(key); !s) return s;
  settle();
  if (backend_) return backend_->set(std::string(key), value);
  memory_.insert_or_assign(std::string(key), value);
  return {};
}

Status CredentialStore::remove(std::string_view key) {
  if (Status s = check_key(key); !s) return s;
  settle();
  if (backend_) return backend_->remove(std::string(key));
  if (auto it = memory_.find(key); it != memory_.end()) memory_.erase(it);
  return {};
}

}  // namespace corvane
