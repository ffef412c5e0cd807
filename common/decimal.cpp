/*
 * Converts between floats and decimal digits by exact arithmetic on a row of digits, one to a
 * byte. MultiplyAdd is the step that Of, Take, RoundAt and the scaling build on, and lowest_place_
 * says which power of ten the first stored digit has. These operations finish by dropping trailing
 * zeros, and ToFloat relies on that to recognize an exact half.
 */
#include "common/decimal.h"

#include <algorithm>
#include <bit>

#include "common/text.h"
#include "platform/soft_float.h"

namespace {

using platform::soft_float::kFractionBits;
using platform::soft_float::kHiddenBit;
using platform::soft_float::kInfinity;

// A float is significand * 2^exponent, with a significand of 24 bits.
constexpr int kLeastExponent = -149;

// Beyond these places a number overflows, or rounds to 0, without a closer look.
constexpr int kHighestFloatPlace = 38;
// Half of the least float, 2^-149, is about 7 * 10^-46, so a number that starts at place -47 or
// lower rounds to 0.
constexpr int kLowestFloatPlace = -46;

}  // namespace

Decimal Decimal::Of(float value) {
  const auto bits = std::bit_cast<uint32_t>(value);
  const int biased = static_cast<int>((bits & kInfinity) >> kFractionBits);
  const uint32_t fraction = bits & (kHiddenBit - 1);
  Decimal number;
  number.MultiplyAdd(1, biased == 0 ? fraction : fraction | kHiddenBit);
  // For 1.0 the biased exponent is 127 and the significand 2^23, so the scale is -149 + 126 = -23.
  // Subnormals, with 0, share the scale of 1 but lack the hidden bit.
  if (!number.IsZero()) number.ScaleByPowerOfTwo(kLeastExponent + std::max(biased - 1, 0));
  return number;
}

std::optional<Decimal> Decimal::Take(std::string_view& text) {
  Decimal number;
  bool has_digits = false;
  for (bool in_fraction = false; !text.empty(); text.remove_prefix(1)) {
    if (text.front() == '.' && !in_fraction) {
      in_fraction = true;
      continue;
    }
    if (!IsDigit(text.front())) break;
    has_digits = true;
    if (number.count_ < kMaxTakenDigits) {
      // Leading zeros leave count_ at 0, so they use up none of the digits that are kept.
      number.MultiplyAdd(10, text.front() - '0');
    } else {
      // A dropped digit other than 0 must still show, or a number just above a half would pass for
      // an exact tie.
      if (text.front() != '0' && number.digits_[0] == 0) number.digits_[0] = 1;
      ++number.lowest_place_;
    }
    if (in_fraction) --number.lowest_place_;
  }
  if (!has_digits) return std::nullopt;
  number.DropTrailingZeros();
  return number;
}

std::optional<float> Decimal::ToFloat() const {
  if (IsZero() || HighestPlace() < kLowestFloatPlace) return 0.0F;
  if (HighestPlace() > kHighestFloatPlace) return std::nullopt;

  // Scale until the integer part is the significand. The first guess, from 10^3 being a little
  // less than 2^10, errs towards too small a significand.
  int exponent = std::max((HighestPlace() + 1) * 10 / 3 + 2 - kFractionBits, kLeastExponent);
  // For 1 the guess is 3 + 2 - 23 = -18, which gives 2^18; five doublings then reach 2^23 at
  // exponent -23.
  Decimal scaled = *this;
  scaled.ScaleByPowerOfTwo(-exponent);
  for (; scaled.IntegerPart() < kHiddenBit && exponent > kLeastExponent; --exponent) {
    scaled.ScaleByPowerOfTwo(1);
  }

  uint32_t significand = scaled.IntegerPart();
  // Ties go to the even significand: 12.5 stays at 12, while 12.51 has a digit below the 5 and
  // becomes 13.
  const bool is_tie = scaled.DigitAt(-1) == 5 && scaled.lowest_place_ == -1;
  if (is_tie ? significand % 2 != 0 : scaled.DigitAt(-1) >= 5) ++significand;

  // The hidden bit is added into the exponent field, so 1.0 gets 126 + 1 = 127 and a subnormal
  // keeps 0. A significand rounded up to 2^24 carries into the next exponent in the same way.
  const uint32_t bits =
      (static_cast<uint32_t>(exponent - kLeastExponent) << kFractionBits) + significand;
  if (bits >= kInfinity) return std::nullopt;
  return std::bit_cast<float>(bits);
}

int Decimal::DigitAt(int place) const {
  return place >= lowest_place_ && place <= HighestPlace() ? digits_[place - lowest_place_] : 0;
}

void Decimal::RoundAt(int place) {
  if (place <= lowest_place_) return;
  const bool rounds_up = DigitAt(place - 1) >= 5;
  DropDigitsBelow(place);
  // Rounding 9.96 at place -1 leaves 9.9, and the added 1 carries it to 10.0.
  if (rounds_up) MultiplyAdd(1, 1);
  DropTrailingZeros();
}

void Decimal::MultiplyAdd(uint32_t factor, uint32_t addend) {
  uint32_t carry = addend;
  int index = 0;
  for (; index < count_ || carry != 0; ++index) {
    if (index < count_) carry += digits_[index] * factor;
    digits_[index] = carry % 10;
    carry /= 10;
  }
  count_ = index;
}

// Halving is multiplying by 5 and moving the point, so nothing is ever divided or lost.
void Decimal::ScaleByPowerOfTwo(int exponent) {
  // A digit times the factor, plus the carry, stays below ten times the factor, so this limit
  // keeps MultiplyAdd within 32 bits.
  constexpr uint32_t kLargestFactor = UINT32_MAX / 10;
  const uint32_t base = exponent < 0 ? 5 : 2;
  if (exponent < 0) lowest_place_ += exponent;
  for (int steps = exponent < 0 ? -exponent : exponent; steps > 0;) {
    uint32_t factor = 1;
    for (; steps > 0 && factor * base <= kLargestFactor; --steps) factor *= base;
    MultiplyAdd(factor, 0);
  }
  DropTrailingZeros();
}

void Decimal::DropDigitsBelow(int place) {
  // The place may lie above the highest digit, and then all digits go.
  const int dropped = std::min(place - lowest_place_, count_);
  count_ -= dropped;
  __builtin_memmove(digits_.data(), digits_.data() + dropped, count_);
  lowest_place_ = place;
}

void Decimal::DropTrailingZeros() {
  int zeros = 0;
  while (zeros < count_ && digits_[zeros] == 0) ++zeros;
  DropDigitsBelow(lowest_place_ + zeros);
  if (IsZero()) lowest_place_ = 0;
}

uint32_t Decimal::IntegerPart() const {
  uint32_t value = 0;
  for (int place = HighestPlace(); place >= 0; --place) value = value * 10 + DigitAt(place);
  return value;
}
