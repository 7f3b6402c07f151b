#include "classifier/ml/logistic.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace corvane {

float portable_expf(float x) {
  if (std::isnan(x)) return x;
  // Beyond these the float result is infinity or zero.
  if (x > 89.0f) return std::numeric_limits<float>::infinity();
  if (x < -104.0f) return 0.0f;
  // e^x = 2^k * e^r with |r| <= ln2 / 2; ln2 split in two so k * ln2_hi is
  // exact. Adding and removing 1.5 * 2^52 rounds to the nearest integer.
  constexpr double kLn2Hi = 6.93147180369123816490e-01;
  constexpr double kLn2Lo = 1.90821492927058770002e-10;
  constexpr double kInvLn2 = 1.44269504088896338700e+00;
  constexpr double kShifter = 6755399441055744.0;
  const double xd = x;
  const double k = (xd * kInvLn2 + kShifter) - kShifter;
  const double r = (xd - k * kLn2Hi) - k * kLn2Lo;
  // Taylor series to r^11, its error far below a float's last bit, evaluated
  // in pairs so the multiplications do not wait on each other.
  const double r2 = r * r;
  const double r4 = r2 * r2;
  const double r8 = r4 * r4;
  const double p01 = 1.0 + r;
  const double p23 = 1.0 / 2 + r * (1.0 / 6);
  const double p45 = 1.0 / 24 + r * (1.0 / 120);
  const double p67 = 1.0 / 720 + r * (1.0 / 5040);
  const double p89 = 1.0 / 40320 + r * (1.0 / 362880);
  const double p1011 = 1.0 / 3628800 + r * (1.0 / 39916800);
  const double q0 = p01 + r2 * p23;
  const double q1 = p45 + r2 * p67;
  const double q2 = p89 + r2 * p1011;
  const double sum = (q0 + r4 * q1) + r8 * q2;
  // 2^k built from its bits; k lies well inside the double exponent range.
  const uint64_t bits = static_cast<uint64_t>(static_cast<int64_t>(k) + 1023) << 52;
  double scale;
  std::memcpy(&scale, &bits, sizeof scale);
  const double value = sum * scale;
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

float logistic(float z) { return 1.0f / (portable_expf(-z) + 1.0f); }

}  // namespace corvane
