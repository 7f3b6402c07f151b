#include "platform/linux/credentials/secret_service.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace corvane {
namespace {

// Cancels `cancellable` when the scope outlives `timeout`.
class Deadline {
 public:
  Deadline(GCancellable* cancellable, std::chrono::milliseconds timeout)
      : watcher_([this, cancellable, timeout] {
          std::unique_lock lock(mutex_);
          if (!done_cv_.wait_for(lock, timeout, [this] { return done_; })) g_cancellable_cancel(cancellable);
        }) {}
  ~Deadline() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    done_cv_.notify_one();
    watcher_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_cv_;
  bool done_ = false;
  std::thread watcher_;
};

std::string take_message(GError* error, const char* what) {
  std::string out = what;
  if (error != nullptr) {
    out += ": ";
    out += error->message;
    g_error_free(error);
  }
  return out;
}

class SecretServiceBackend final : public SecretBackend {
 public:
  SecretServiceBackend(const std::string& identifier, std::chrono::milliseconds timeout)
      : schema_name_(identifier + ".SessionToken"), timeout_(timeout) {
    schema_.name = schema_name_.c_str();
    schema_.flags = SECRET_SCHEMA_NONE;
    schema_.attributes[0] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
    schema_.attributes[1] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
  }

  Status probe() override {
    GCancellable* cancellable = g_cancellable_new();
    GError* error = nullptr;
    SecretService* service = nullptr;
    {
      Deadline deadline(cancellable, timeout_);
      service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable, &error);
    }
    if (service == nullptr) {
      g_object_unref(cancellable);
      return make_error(take_message(error, "the Secret Service cannot be reached"));
    }
    // Without a default keyring the service would have to ask the user to
    // make one, in a prompt that nobody may be there to answer.
    SecretCollection* collection = nullptr;
    {
      Deadline deadline(cancellable, timeout_);
      collection = secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE,
                                                    cancellable, &error);
    }
    g_object_unref(cancellable);
    g_object_unref(service);
    if (collection == nullptr) {
      return make_error(error != nullptr ? take_message(error, "the default keyring cannot be found")
                                         : "the Secret Service has no default keyring");
    }
    g_object_unref(collection);
    return {};
  }

  Result<std::optional<std::string>> get(const std::string& key) override {
    GCancellable* cancellable = g_cancellable_new();
    GError* error = nullptr;
    gchar* secret = nullptr;
    {
      Deadline deadline(cancellable, timeout_);
      secret = secret_password_lookup_sync(&schema_, cancellable, &error, "key", key.c_str(), nullptr);
    }
    g_object_unref(cancellable);
    if (error != nullptr) return make_error(take_message(error, "the credential could not be read"));
    if (secret == nullptr) return std::optional<std::string>();
    std::optional<std::string> out(secret);
    secret_password_free(secret);
    return out;
  }

  Status set(const std::string& key, const std::string& value) override {
    GCancellable* cancellable = g_cancellable_new();
    GError* error = nullptr;
    gboolean stored = FALSE;
    const std::string label = "Corvane " + key;
    {
      Deadline deadline(cancellable, timeout_);
      stored = secret_password_store_sync(&schema_, SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(),
                                          cancellable, &error, "key", key.c_str(), nullptr);
    }
    g_object_unref(cancellable);
    if (!stored) return make_error(take_message(error, "the credential could not be kept"));
    return {};
  }

  Status remove(const std::string& key) override {
    GCancellable* cancellable = g_cancellable_new();
    GError* error = nullptr;
    {
      Deadline deadline(cancellable, timeout_);
      // False without an error only means there was nothing to remove.
      secret_password_clear_sync(&schema_, cancellable, &error, "key", key.c_str(), nullptr);
    }
    g_object_unref(cancellable);
    if (error != nullptr) return make_error(take_message(error, "the credential could not be removed"));
    return {};
  }

 private:
  std::string schema_name_;
  std::chrono::milliseconds timeout_;
  SecretSchema schema_{};
};

}  // namespace

std::unique_ptr<SecretBackend> make_secret_service_backend(const std::string& identifier,
                                                           std::chrono::milliseconds timeout) {
  return std::make_unique<SecretServiceBackend>(identifier, timeout);
}

}  // namespace corvane
