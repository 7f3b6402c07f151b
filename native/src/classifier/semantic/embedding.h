// Text embedding over the artifact's int8 token vectors: a text becomes the
// weighted mean of its tokens' rows, scaled as each byte is added (no float
// copy of the table), normalised to unit length. All arithmetic is 32-bit and
// sums run from component 0 to 255, so results are the same on every run.
// Pure functions over read-only data; safe from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corvane::semantic {

inline constexpr size_t EMBEDDING_DIM = 256;

using Vector = std::array<float, EMBEDDING_DIM>;
// Weight of a token id; an id without an entry weighs 1.0.
using TokenWeights = std::unordered_map<uint32_t, float>;

struct SemanticArtifact;

// Divides by the Euclidean length; the zero vector stays zero.
void normalise(Vector& v);
float dot(const Vector& a, const Vector& b);
// v - c * (v . c), then normalised: removes the direction `c` shares with v.
void remove_direction(Vector& v, const Vector& c);

// Lower-cases the text (full Unicode mapping) and encodes it without special
// tokens; none when the tokenizer cannot encode it.
std::optional<std::vector<uint32_t>> token_ids(const SemanticArtifact& artifact, std::string_view text);

// The weighted mean of the rows of `ids`, normalised. Ids at or above the row
// count have no row and add no weight; none when the total weight is not
// above 0.
std::optional<Vector> embed_ids(const SemanticArtifact& artifact, std::span<const uint32_t> ids,
                                const TokenWeights& weights);

// token_ids then embed_ids.
std::optional<Vector> embed_text(const SemanticArtifact& artifact, std::string_view text,
                                 const TokenWeights& weights);
// The same with the program's loaded artifact (artifact_cell.h); none while
// it is not loaded.
std::optional<Vector> embed_text(std::string_view text, const TokenWeights& weights);

}  // namespace corvane::semantic
