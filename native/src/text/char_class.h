// Unicode character classes as the classifier and attribution use them:
// "alphanumeric" is ASCII letters and digits plus everything Unicode marks
// Alphabetic or numeric (Nd, Nl, No); "white space" is the White_Space
// property. Backed by ICU's property tables. Pure; safe from any thread.
#pragma once

namespace corvane::text {

bool is_alphabetic(char32_t c);
bool is_numeric(char32_t c);
bool is_alphanumeric(char32_t c);
bool is_white_space(char32_t c);

}  // namespace corvane::text
