#include "platform/linux/net/minisign.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <fstream>
#include <sstream>

#include "platform/linux/net/testing/child_process.h"

namespace corvane {
namespace {

using testing_support::run_program;

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string base64(std::string_view bytes) {
  std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();  // the terminating NUL
  return out;
}

// Two key pairs and one package signed by the first with both algorithms,
// all made by Debian's minisign for this run.
class MinisignTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto dir = testing_support::make_temp_dir("corvane-minisign-");
    ASSERT_TRUE(dir.ok()) << dir.error();
    dir_ = new std::filesystem::path(*dir);
    for (const char* name : {"a", "b"}) {
      auto made = run_program({"minisign", "-G", "-W", "-p", (*dir_ / (std::string(name) + ".pub")).string(), "-s",
                               (*dir_ / (std::string(name) + ".key")).string()});
      ASSERT_TRUE(made.ok()) << made.error();
    }
    std::ofstream(*dir_ / "package.bin", std::ios::binary) << std::string(100000, 'p') << "corvane 1.27.0";
    for (const auto& [suffix, legacy] : {std::pair{"ED", false}, std::pair{"Ed", true}}) {
      std::vector<std::string> argv = {"minisign", "-S", "-s", (*dir_ / "a.key").string(), "-m",
                                       (*dir_ / "package.bin").string(), "-x",
                                       (*dir_ / (std::string("package.") + suffix)).string(), "-t",
                                       "file:package.bin version:1.27.0"};
      if (legacy) argv.insert(argv.begin() + 2, "-l");
      auto signed_ = run_program(argv);
      ASSERT_TRUE(signed_.ok()) << signed_.error();
    }
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*dir_);
    delete dir_;
  }

  static std::string file(const std::string& name) { return read_file(*dir_ / name); }
  static MinisignPublicKey key(const std::string& name) {
    auto k = parse_minisign_public_key(base64(file(name + ".pub")));
    EXPECT_TRUE(k.ok()) << k.error();
    return k.ok() ? k.value() : MinisignPublicKey{};
  }
  static MinisignSignature signature(const std::string& text) {
    auto s = parse_minisign_signature(base64(text));
    EXPECT_TRUE(s.ok()) << s.error();
    return s.ok() ? s.value() : MinisignSignature{};
  }

  static std::filesystem::path* dir_;
};

std::filesystem::path* MinisignTest::dir_ = nullptr;

TEST_F(MinisignTest, VerifiesGoodPackagesAndRefusesTamperedOnes) {
  const std::string package = file("package.bin");
  std::string tampered = package;
  tampered[5000] ^= 1;
  MinisignPublicKey impostor = key("b");
  impostor.key_id = key("a").key_id;  // a key that claims the signer's id

  struct Case {
    const char* name;
    const char* signature_file;
    MinisignPublicKey key;
    std::string message;
    const char* error;  // nullptr: verifies
  };
  const Case cases[] = {
      {"prehashed, good", "package.ED", key("a"), package, nullptr},
      {"legacy, good", "package.Ed", key("a"), package, nullptr},
      {"prehashed, tampered", "package.ED", key("a"), tampered, "does not verify"},
      {"legacy, tampered", "package.Ed", key("a"), tampered, "does not verify"},
      {"prehashed, truncated", "package.ED", key("a"), package.substr(0, package.size() - 1), "does not verify"},
      {"wrong key", "package.ED", key("b"), package, "signed with key"},
      {"wrong key, legacy", "package.Ed", key("b"), package, "signed with key"},
      {"wrong key under the right id", "package.ED", impostor, package, "does not verify"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MinisignSignature sig = signature(file(c.signature_file));
    EXPECT_EQ(sig.prehashed, std::string(c.signature_file) == "package.ED");
    EXPECT_EQ(sig.trusted_comment, "file:package.bin version:1.27.0");
    const Status got = verify_minisign(c.key, sig, c.message);
    if (c.error == nullptr) {
      EXPECT_TRUE(got.ok()) << got.error();
      continue;
    }
    ASSERT_FALSE(got.ok());
    EXPECT_NE(got.error().find(c.error), std::string::npos) << got.error();
  }
}

TEST_F(MinisignTest, TheTrustedCommentIsSignedToo) {
  for (const char* name : {"package.ED", "package.Ed"}) {
    SCOPED_TRACE(name);
    std::string text = file(name);
    const size_t at = text.find("version:1.27.0");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 14, "version:9.99.0");
    const Status got = verify_minisign(key("a"), signature(text), file("package.bin"));
    ASSERT_FALSE(got.ok());
    EXPECT_NE(got.error().find("trusted comment"), std::string::npos) << got.error();
  }
}

TEST_F(MinisignTest, FeedsThePackageInPieces) {
  const std::string package = file("package.bin");
  for (const char* name : {"package.ED", "package.Ed"}) {
    SCOPED_TRACE(name);
    MinisignCheck check(signature(file(name)));
    for (size_t at = 0; at < package.size(); at += 16384) check.update(std::string_view(package).substr(at, 16384));
    EXPECT_TRUE(check.finish(key("a")).ok());
  }
}

TEST_F(MinisignTest, ReadsTheKeyAndSignatureInTheirForms) {
  const std::string pub = file("a.pub");
  EXPECT_EQ(base64(pub).size(), 152u);  // the configured form
  const std::string key_line = pub.substr(pub.find('\n') + 1, 56);
  auto from_line = parse_minisign_public_key(key_line);
  ASSERT_TRUE(from_line.ok()) << from_line.error();
  EXPECT_EQ(from_line->key, key("a").key);
  EXPECT_EQ(from_line->key_id, key("a").key_id);

  auto raw = parse_minisign_signature(file("package.ED"));
  ASSERT_TRUE(raw.ok()) << raw.error();
  EXPECT_EQ(raw->signature, signature(file("package.ED")).signature);
  EXPECT_EQ(raw->key_id, key("a").key_id);
  // minisign names the key by the same id, without leading zeros.
  std::string id = minisign_key_id_text(key("a").key_id);
  id.erase(0, id.find_first_not_of('0'));
  EXPECT_NE(pub.find("public key " + id), std::string::npos) << pub;
}

TEST(Minisign, RefusesMalformedKeysAndSignatures) {
  for (const char* text : {"", "REPLACE-WITH-THE-RELEASE-MINISIGN-PUBLIC-KEY", "RWQ=", "not base64 !!!",
                           "dW50cnVzdGVkIGNvbW1lbnQ6IHgK"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parse_minisign_public_key(text).ok());
    EXPECT_FALSE(parse_minisign_signature(text).ok());
  }
  EXPECT_FALSE(parse_minisign_signature("untrusted comment: x\nRWQ=\ntrusted comment: y\nAAAA\n").ok());
}

}  // namespace
}  // namespace corvane
