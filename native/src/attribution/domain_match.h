// Host and domain tests of attribution: the registrable domain of a host (a
// fixed rule, no public-suffix list), whether a host is a subdomain, and
// whether a host falls under a declared or learned domain. Texts compare
// byte for byte; callers lower-case. Pure; safe from any thread.
#pragma once

#include <string_view>

namespace corvane {

// The last two labels, or the last three when the second-to-last is a
// generic second level such as "com" or "co" ("a.b.co.uk" -> "b.co.uk").
// Empty labels count, so "b.com." is its own registrable domain. A view into
// `host`.
std::string_view registrable_domain(std::string_view host);

// More labels than its registrable domain.
bool has_subdomain(std::string_view host);

// host == domain, or host ends with "." + domain; with `bare_is_exact` a
// bare registrable domain matches only itself.
bool host_matches_domain(std::string_view host, std::string_view domain, bool bare_is_exact);

}  // namespace corvane
