#include "platform/linux/credentials/credential_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/linux/credentials/secret_service.h"

namespace corvane {
namespace {

// A Secret Service that answers from a map, or not at all.
class FakeBackend final : public SecretBackend {
 public:
  struct State {
    bool answers = true;
    std::optional<std::string> failure;  // every call after the probe fails with it
    std::map<std::string, std::string> items;
    std::vector<std::string> calls;
  };
  explicit FakeBackend(State& state) : s_(state) {}

  Status probe() override {
    s_.calls.push_back("probe");
    if (!s_.answers) return make_error("org.freedesktop.DBus.Error.ServiceUnknown");
    return {};
  }
  Result<std::optional<std::string>> get(const std::string& key) override {
    s_.calls.push_back("get " + key);
    if (s_.failure) return make_error(*s_.failure);
    auto it = s_.items.find(key);
    return it == s_.items.end() ? std::optional<std::string>() : std::optional<std::string>(it->second);
  }
  Status set(const std::string& key, const std::string& value) override {
    s_.calls.push_back("set " + key);
    if (s_.failure) return make_error(*s_.failure);
    s_.items[key] = value;
    return {};
  }
  Status remove(const std::string& key) override {
    s_.calls.push_back("remove " + key);
    if (s_.failure) return make_error(*s_.failure);
    s_.items.erase(key);
    return {};
  }

 private:
  State& s_;
};

// set, get, delete and get again of both keys; what a sign-in, a restore and
// a sign-out do.
void expect_round_trip(CredentialStore& store) {
  ASSERT_TRUE(store.set("corvane_access_token", "access-1").ok());
  ASSERT_TRUE(store.set("corvane_refresh_token", "refresh-1").ok());
  ASSERT_TRUE(store.set("corvane_access_token", "access-2").ok());
  auto access = store.get("corvane_access_token");
  ASSERT_TRUE(access.ok()) << access.error();
  EXPECT_EQ(access.value(), "access-2");
  EXPECT_EQ(store.get("corvane_refresh_token").value(), "refresh-1");
  ASSERT_TRUE(store.remove("corvane_access_token").ok());
  ASSERT_TRUE(store.remove("corvane_access_token").ok());  // nothing left to remove is no failure
  EXPECT_EQ(store.get("corvane_access_token").value(), std::nullopt);
  EXPECT_EQ(store.get("corvane_refresh_token").value(), "refresh-1");
  ASSERT_TRUE(store.remove("corvane_refresh_token").ok());
}

TEST(CredentialStore, UsesTheSecretServiceWhenItAnswers) {
  FakeBackend::State state;
  CredentialStore store(std::make_unique<FakeBackend>(state));
  expect_round_trip(store);
  EXPECT_FALSE(store.in_memory());
  EXPECT_EQ(state.calls.front(), "probe");
  EXPECT_EQ(std::count(state.calls.begin(), state.calls.end(), "probe"), 1);
  EXPECT_TRUE(state.items.empty());
}

TEST(CredentialStore, KeepsTokensInMemoryWhereNoSecretServiceAnswers) {
  FakeBackend::State state;
  state.answers = false;
  CredentialStore store(std::make_unique<FakeBackend>(state));
  expect_round_trip(store);
  EXPECT_TRUE(store.in_memory());
  EXPECT_EQ(state.calls, std::vector<std::string>{"probe"});

  CredentialStore without(nullptr);
  expect_round_trip(without);
  EXPECT_TRUE(without.in_memory());
}

TEST(CredentialStore, AFailingSecretServiceIsReportedNotBypassed) {
  FakeBackend::State state;
  state.failure = "the collection is locked";
  CredentialStore store(std::make_unique<FakeBackend>(state));
  const Status set = store.set("corvane_access_token", "t");
  ASSERT_FALSE(set.ok());
  EXPECT_EQ(set.error(), "the collection is locked");
  EXPECT_FALSE(store.get("corvane_access_token").ok());
  EXPECT_FALSE(store.in_memory());
}

TEST(CredentialStore, TakesOnlyTheTwoSessionKeys) {
  FakeBackend::State state;
  CredentialStore store(std::make_unique<FakeBackend>(state));
  for (const char* key : {"", "corvane_tenant_id", "CORVANE_ACCESS_TOKEN", "corvane_access_token ", "password"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store.get(key).ok());
    EXPECT_FALSE(store.set(key, "x").ok());
    EXPECT_FALSE(store.remove(key).ok());
  }
  EXPECT_TRUE(state.calls.empty());
}

// The libsecret back end against a real Secret Service. ctest runs these
// inside with_test_keyring.sh (CORVANE_TEST_SECRET_SERVICE=keyring), and with
// a service that has no keyring or no session bus at all (=none).
std::string test_environment() {
  const char* v = std::getenv("CORVANE_TEST_SECRET_SERVICE");
  return v != nullptr ? v : "";
}

TEST(SecretServiceStore, KeepsTokensInTheKeyringAcrossStores) {
  if (test_environment() != "keyring") GTEST_SKIP() << "runs under with_test_keyring.sh";
  {
    CredentialStore store(make_secret_service_backend("com.quorvi.corvane.test"));
    expect_round_trip(store);
    EXPECT_FALSE(store.in_memory());
    ASSERT_TRUE(store.set("corvane_refresh_token", "kept").ok());
  }
  // A later run of the program finds what an earlier one kept.
  CredentialStore later(make_secret_service_backend("com.quorvi.corvane.test"));
  EXPECT_EQ(later.get("corvane_refresh_token").value(), "kept");
  EXPECT_EQ(later.get("corvane_access_token").value(), std::nullopt);
  // Another program's schema does not see it.
  CredentialStore other(make_secret_service_backend("com.example.other"));
  EXPECT_EQ(other.get("corvane_refresh_token").value(), std::nullopt);
  ASSERT_TRUE(later.remove("corvane_refresh_token").ok());
}

TEST(SecretServiceStore, WithoutASessionBusTheTokensStayInMemory) {
  if (test_environment() != "none") GTEST_SKIP() << "runs with no session bus, or a service without keyring";
  CredentialStore store(make_secret_service_backend("com.quorvi.corvane.test"));
  expect_round_trip(store);
  EXPECT_TRUE(store.in_memory());
}

}  // namespace
}  // namespace corvane
