// Small judgements about a place that several steps of attribution share:
// whether a program is a web browser (its windows are judged by the page),
// whether a host is the user's own computer or a private network (never a
// work place of its own), and whether two hosts are one web site (a latch on
// one page carries to the site's other pages, but not across a big shared
// service). Pure functions over fixed tables; safe from any thread.
#pragma once

#include <string_view>

namespace corvane {

// True when a word of the lower-cased text (a run of letters and digits) is
// one of the known browser names; "msedge.exe" and "Microsoft Edge" are.
bool is_browser(std::string_view app);

// Loopback, private and shared address ranges and local names, on the text
// as given (callers trim; the per-poll pipeline also lower-cases).
bool is_local_host(std::string_view host);

// Same registrable domain, unless that domain is a big shared service.
// Callers pass trimmed, lower-cased hosts.
bool same_site(std::string_view a, std::string_view b);

// The services under whose one domain many unrelated things live.
bool is_shared_service_domain(std::string_view registrable);

}  // namespace corvane
