// The logistic function of the learned model, p = 1 / (e^(-z) + 1) in single
// precision. The exponential is our own, built from plain double operations:
// the C library picks different exp code per processor (with or without fused
// multiply-add), which could change a last bit and so the trained weights from
// one machine to the next. Like the training loop it relies on the ISO
// language mode, which keeps the compiler from fusing a*b+c. Pure; safe from
// any thread.
#pragma once

namespace corvane {

// e^x rounded to float; deterministic on every IEEE-754 machine.
float portable_expf(float x);

float logistic(float z);

}  // namespace corvane
