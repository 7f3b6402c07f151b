// A small, complete embeddings artifact in the scratch folder, one of whose
// files a target then replaces with its input.
#pragma once

#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"

namespace corvane::fuzz {

inline constexpr std::string_view kArtifactMeta = R"({"dim":256,"scale":0.05})";
inline constexpr std::string_view kArtifactTokenizer =
    R"({"version":"1.0","truncation":null,"padding":null,"added_tokens":[],
        "normalizer":{"type":"Lowercase"},"pre_tokenizer":{"type":"Whitespace"},
        "post_processor":null,"decoder":null,
        "model":{"type":"WordLevel","unk_token":"<unk>","vocab":{"a":0,"b":1,"c":2,"<unk>":3}}})";

inline const std::filesystem::path& artifact_dir() {
  static const std::filesystem::path dir = [] {
    const auto d = scratch_dir() / "embeddings";
    std::filesystem::create_directories(d);
    write_file(d / "meta.json", kArtifactMeta);
    write_file(d / "tokenizer.json", kArtifactTokenizer);
    std::string rows(3 * 256, '\0');
    for (size_t r = 0; r < 3; ++r) rows[r * 256 + r] = static_cast<char>(r + 1);
    write_file(d / "vectors.i8", rows);
    return d;
  }();
  return dir;
}

}  // namespace corvane::fuzz
