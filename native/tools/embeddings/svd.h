// The linear algebra behind the embeddings: sparse and dense matrices and
// the randomised truncated SVD that reduces the PPMI matrix to its rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace embeddings {

struct Csr {
  size_t rows = 0;
  size_t cols = 0;
  std::vector<size_t> start;  // rows + 1
  std::vector<uint32_t> col;
  std::vector<double> value;

  Csr transposed() const {
    Csr t;
    t.rows = cols;
    t.cols = rows;
    t.start.assign(cols + 1, 0);
    for (uint32_t c : col) ++t.start[c + 1];
    for (size_t i = 0; i < cols; ++i) t.start[i + 1] += t.start[i];
    t.col.resize(col.size());
    t.value.resize(value.size());
    std::vector<size_t> fill(t.start.begin(), t.start.end() - 1);
    for (size_t r = 0; r < rows; ++r) {
      for (size_t k = start[r]; k < start[r + 1]; ++k) {
        const size_t at = fill[col[k]]++;
        t.col[at] = static_cast<uint32_t>(r);
        t.value[at] = value[k];
      }
    }
    return t;
  }
};

// Dense row-major matrix.
struct Dense {
  size_t rows = 0;
  size_t cols = 0;
  std::vector<double> a;
  Dense() = default;
  Dense(size_t r, size_t c) : rows(r), cols(c), a(r * c, 0.0) {}
  double* row(size_t r) { return a.data() + r * cols; }
  const double* row(size_t r) const { return a.data() + r * cols; }
};

// Rows of U * sqrt(Sigma) of the rank-`k` truncated SVD of `a`.
Dense truncated_svd_embedding(const Csr& a, size_t k);

void normalise_rows(Dense& m);

}  // namespace embeddings
