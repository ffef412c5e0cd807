// Numbers as texts and texts as numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/text.h"

// The bare number: "-12", ".5", "1.234568E+07". A float keeps seven significant digits.
// One that is not finite raises "Overflow", here and below.
ShortText Digits(int value);
ShortText Digits(float value);

// The same after a sign position, which is a blank unless the number is negative.
ShortText NumericPrintForm(int value);
ShortText NumericPrintForm(float value);

// The last two digits of a number that is not negative: "05".
ShortText TwoDigits(int value);

ShortText Hexadecimal(unsigned value, int least_digits = 1);

// Right-aligns a number in a mask like "#####.##" or "##,###_M": a comma groups thousands, and
// an underscore makes the next character literal. A number too wide is given in full.
ShortText Masked(std::string_view mask, float value);

// An optional sign, digits with an optional point, an optional exponent, and blanks around it
// all. A text of blanks alone is 0. Nothing if it is no number or too large.
std::optional<float> ParseNumber(std::string_view text);

// The same, rounded; nothing if that does not fit 16 bits.
std::optional<int16_t> ParseInteger(std::string_view text);

// To the nearest integer, halves to even. For values well within the range of `int`.
int IntegerRounding(float value);

// The same rounding of a quotient, without the losses of a float. Divisors stay below 2^31.
int RoundedQuotient(uint64_t dividend, uint32_t divisor);
