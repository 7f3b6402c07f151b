#include "svd.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <thread>

namespace embeddings {
namespace {

constexpr size_t kOversample = 16;
constexpr int kPowerIterations = 3;
constexpr uint64_t kSeed = 0x5eed'c0ffee'2026ull;

struct Rng {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform() { return (static_cast<double>(next() >> 11) + 0.5) * (1.0 / 9007199254740992.0); }
  double gaussian() {
    const double u = uniform();
    const double v = uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
  }
};

template <typename Fn>
void parallel_rows(size_t rows, Fn fn) {
  const size_t threads = std::max<size_t>(1, std::min<size_t>(8, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (size_t t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      for (size_t r = t; r < rows; r += threads) fn(r);
    });
  }
  for (auto& th : pool) th.join();
}

// out = m * x
Dense multiply(const Csr& m, const Dense& x) {
  Dense out(m.rows, x.cols);
  parallel_rows(m.rows, [&](size_t r) {
    double* o = out.row(r);
    for (size_t k = m.start[r]; k < m.start[r + 1]; ++k) {
      const double v = m.value[k];
      const double* xr = x.row(m.col[k]);
      for (size_t c = 0; c < x.cols; ++c) o[c] += v * xr[c];
    }
  });
  return out;
}

// Orthonormal columns spanning those of y (modified Gram-Schmidt, twice).
void orthonormalise(Dense& y) {
  const size_t m = y.rows;
  const size_t l = y.cols;
  std::vector<std::vector<double>> col(l, std::vector<double>(m));
  for (size_t i = 0; i < m; ++i) {
    for (size_t c = 0; c < l; ++c) col[c][i] = y.a[i * l + c];
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t c = 0; c < l; ++c) {
      for (size_t p = 0; p < c; ++p) {
        double d = 0.0;
        for (size_t i = 0; i < m; ++i) d += col[c][i] * col[p][i];
        for (size_t i = 0; i < m; ++i) col[c][i] -= d * col[p][i];
      }
      double n = 0.0;
      for (size_t i = 0; i < m; ++i) n += col[c][i] * col[c][i];
      n = std::sqrt(n);
      for (size_t i = 0; i < m; ++i) col[c][i] = n > 1e-300 ? col[c][i] / n : 0.0;
    }
  }
  for (size_t i = 0; i < m; ++i) {
    for (size_t c = 0; c < l; ++c) y.a[i * l + c] = col[c][i];
  }
}

// Eigen-decomposition of a symmetric matrix by cyclic Jacobi rotations.
// Returns eigenvalues; `vectors` gets the eigenvectors as columns.
std::vector<double> symmetric_eigen(Dense s, Dense& vectors) {
  const size_t n = s.rows;
  vectors = Dense(n, n);
  for (size_t i = 0; i < n; ++i) vectors.a[i * n + i] = 1.0;
  for (int sweep = 0; sweep < 60; ++sweep) {
    double off = 0.0;
    for (size_t p = 0; p < n; ++p) {
      for (size_t q = p + 1; q < n; ++q) off += s.a[p * n + q] * s.a[p * n + q];
    }
    if (off < 1e-22) break;
    for (size_t p = 0; p < n; ++p) {
      for (size_t q = p + 1; q < n; ++q) {
        const double apq = s.a[p * n + q];
        if (std::fabs(apq) < 1e-300) continue;
        const double theta = (s.a[q * n + q] - s.a[p * n + p]) / (2.0 * apq);
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
        const double c = 1.0 / std::sqrt(t * t + 1.0);
        const double sn = t * c;
        for (size_t k = 0; k < n; ++k) {
          const double akp = s.a[k * n + p];
          const double akq = s.a[k * n + q];
          s.a[k * n + p] = c * akp - sn * akq;
          s.a[k * n + q] = sn * akp + c * akq;
        }
        for (size_t k = 0; k < n; ++k) {
          const double apk = s.a[p * n + k];
          const double aqk = s.a[q * n + k];
          s.a[p * n + k] = c * apk - sn * aqk;
          s.a[q * n + k] = sn * apk + c * aqk;
        }
        for (size_t k = 0; k < n; ++k) {
          const double vkp = vectors.a[k * n + p];
          const double vkq = vectors.a[k * n + q];
          vectors.a[k * n + p] = c * vkp - sn * vkq;
          vectors.a[k * n + q] = sn * vkp + c * vkq;
        }
      }
    }
  }
  std::vector<double> values(n);
  for (size_t i = 0; i < n; ++i) values[i] = s.a[i * n + i];
  return values;
}
}  // namespace

Dense truncated_svd_embedding(const Csr& a, size_t k) {
  const Csr at = a.transposed();
  const size_t l = k + kOversample;
  Rng rng{kSeed};
  Dense omega(a.cols, l);
  for (double& x : omega.a) x = rng.gaussian();
  Dense q = multiply(a, omega);
  orthonormalise(q);
  for (int it = 0; it < kPowerIterations; ++it) {
    Dense z = multiply(at, q);
    orthonormalise(z);
    q = multiply(a, z);
    orthonormalise(q);
    std::cerr << "  power iteration " << (it + 1) << "\n";
  }
  // B = Q^T A, kept as its transpose; B B^T = (A^T Q)^T (A^T Q).
  const Dense bt = multiply(at, q);
  Dense bbt(l, l);
  parallel_rows(l, [&](size_t i) {
    for (size_t j = 0; j < l; ++j) {
      double sum = 0.0;
      for (size_t r = 0; r < bt.rows; ++r) sum += bt.a[r * l + i] * bt.a[r * l + j];
      bbt.a[i * l + j] = sum;
    }
  });
  Dense eigenvectors;
  const std::vector<double> eigenvalues = symmetric_eigen(bbt, eigenvectors);
  std::vector<size_t> order(l);
  for (size_t i = 0; i < l; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return eigenvalues[x] > eigenvalues[y]; });

  // Singular vectors are defined up to sign; fix it so the run is reproducible
  // whatever rotation order produced them.
  Dense embedding(a.rows, k);
  for (size_t c = 0; c < k; ++c) {
    const size_t e = order[c];
    const double sigma = std::sqrt(std::max(0.0, eigenvalues[e]));
    const double weight = std::sqrt(sigma);
    std::vector<double> u(a.rows, 0.0);
    for (size_t r = 0; r < a.rows; ++r) {
      double sum = 0.0;
      for (size_t j = 0; j < l; ++j) sum += q.a[r * l + j] * eigenvectors.a[j * l + e];
      u[r] = sum;
    }
    double sign_sum = 0.0;
    for (double x : u) sign_sum += x * x * x;
    const double sign = sign_sum < 0 ? -1.0 : 1.0;
    for (size_t r = 0; r < a.rows; ++r) embedding.a[r * k + c] = sign * u[r] * weight;
  }
  return embedding;
}

void normalise_rows(Dense& m) {
  for (size_t r = 0; r < m.rows; ++r) {
    double* row = m.row(r);
    double n = 0.0;
    for (size_t c = 0; c < m.cols; ++c) n += row[c] * row[c];
    if (n <= 0.0) continue;
    n = std::sqrt(n);
    for (size_t c = 0; c < m.cols; ++c) row[c] /= n;
  }
}

}  // namespace embeddings
