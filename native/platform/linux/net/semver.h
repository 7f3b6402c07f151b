// Semantic versions (major.minor.patch, an optional pre-release after '-',
// optional build metadata after '+') and their precedence, which decides
// whether an offered update is newer than the running program. Pure; any
// thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct SemVer {
  unsigned long long major = 0, minor = 0, patch = 0;
  std::vector<std::string> pre_release;  // empty for a release
};

// None unless `text` is a semantic version, e.g. "1.27.0" or "1.27.0-rc.1+b5".
std::optional<SemVer> parse_semver(std::string_view text);

// <0, 0 or >0 as `a` precedes, equals or follows `b`; build metadata is ignored.
int compare_semver(const SemVer& a, const SemVer& b);

}  // namespace corvane
