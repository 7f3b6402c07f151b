// A window's place taken apart into the two channels that matching scores
// separately: the title channel (the words of the title that speak about the
// work: a document name, an issue subject) and the side channel (the host,
// the address section, the program's file name, and title words that look
// like addresses). Trailing browser or program names are cut off the title
// first. Pure; safe from any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct Place {
  std::string title;       // lower-cased, trimmed, up to two trailing app names cut
  std::string title_core;  // the title words of `title`, joined by single spaces
  std::string host;        // trimmed, lower-cased
  std::string section;     // trimmed, lower-cased
  std::string exe;         // trimmed, lower-cased
  std::vector<std::string> title_tokens;
  // Tokens of the host, the section, the program name, then of the title's
  // side words, each in order.
  std::vector<std::string> side_tokens;

  bool operator==(const Place&) const = default;
};

Place decompose_place(std::string_view title, std::string_view host, std::string_view section,
                      std::string_view program);

}  // namespace corvane
