#include "platform/soft_float.h"

#include <bit>
#include <utility>

namespace platform::soft_float {
namespace {

constexpr int kBias = 127;
constexpr Bits kQuietBit = kHiddenBit >> 1;
constexpr Bits kIndefinite = kSignBit | kInfinity | kQuietBit;

// Work is done with the leading one in bit 30: room for a carry above, for rounding below.
constexpr int kGuardBits = 7;
constexpr int kPoint = kFractionBits + kGuardBits;

// significand * 2^(exponent - kPoint)
struct Magnitude {
  uint32_t significand;
  int exponent;
};

Bits Abs(Bits a) { return a & ~kSignBit; }
bool IsZero(Bits a) { return Abs(a) == 0; }
bool IsInfinite(Bits a) { return Abs(a) == kInfinity; }
bool IsNan(Bits a) { return Abs(a) > kInfinity; }
bool EitherIsNan(Bits a, Bits b) { return IsNan(a) || IsNan(b); }
Bits FirstNan(Bits a, Bits b) { return (IsNan(a) ? a : b) | kQuietBit; }

// Whatever is shifted out sticks in bit 0, so that rounding still sees it.
uint32_t ShiftRightSticky(uint32_t value, int count) {
  if (count >= 32) return value != 0 ? 1 : 0;
  const uint32_t kept = value >> count;
  return kept << count == value ? kept : kept | 1;
}

Magnitude Normalize(Magnitude m) {
  const int shift = std::countl_zero(m.significand) - 1;
  return {shift < 0 ? ShiftRightSticky(m.significand, 1) : m.significand << shift,
          m.exponent - shift};
}

// For finite values other than zero.
Magnitude Unpack(Bits a) {
  const int biased = static_cast<int>(Abs(a) >> kFractionBits);
  const uint32_t fraction = a & (kHiddenBit - 1);
  if (biased == 0) return Normalize({fraction << kGuardBits, 1 - kBias});
  return {(fraction | kHiddenBit) << kGuardBits, biased - kBias};
}

Bits Round(Bits sign, Magnitude m) {
  auto [significand, exponent] = Normalize(m);
  if (exponent > kBias) return sign | kInfinity;
  if (exponent < 1 - kBias) {
    significand = ShiftRightSticky(significand, 1 - kBias - exponent);
    exponent = 1 - kBias;
  }
  const uint32_t odd = significand >> kGuardBits & 1;
  const uint32_t rounded = (significand + (1U << (kGuardBits - 1)) - 1 + odd) >> kGuardBits;
  // Added, not merged: the hidden bit, and a carry out of the rounding, raise the exponent.
  return sign | ((static_cast<Bits>(exponent + kBias - 1) << kFractionBits) + rounded);
}

}  // namespace

Bits Add(Bits a, Bits b) {
  if (EitherIsNan(a, b)) return FirstNan(a, b);
  if ((a ^ b) == kSignBit) return IsInfinite(a) ? kIndefinite : 0;
  if (Abs(a) < Abs(b)) std::swap(a, b);
  if (IsInfinite(a) || IsZero(b)) return a;

  const Magnitude large = Unpack(a);
  const Magnitude small = Unpack(b);
  const uint32_t aligned = ShiftRightSticky(small.significand, large.exponent - small.exponent);
  const bool same_sign = ((a ^ b) & kSignBit) == 0;
  const uint32_t sum = same_sign ? large.significand + aligned : large.significand - aligned;
  return Round(a & kSignBit, {sum, large.exponent});
}

Bits Subtract(Bits a, Bits b) { return Add(a, IsNan(b) ? b : b ^ kSignBit); }

Bits Multiply(Bits a, Bits b) {
  if (EitherIsNan(a, b)) return FirstNan(a, b);
  const Bits sign = (a ^ b) & kSignBit;
  const bool zero = IsZero(a) || IsZero(b);
  if (IsInfinite(a) || IsInfinite(b)) return zero ? kIndefinite : sign | kInfinity;
  if (zero) return sign;

  const Magnitude x = Unpack(a);
  const Magnitude y = Unpack(b);
  const uint64_t product = uint64_t{x.significand} * y.significand;
  const uint32_t sticky = static_cast<uint32_t>(product) != 0 ? 1 : 0;
  return Round(
      sign, {static_cast<uint32_t>(product >> 32) | sticky, x.exponent + y.exponent + 32 - kPoint});
}

Bits Divide(Bits a, Bits b) {
  if (EitherIsNan(a, b)) return FirstNan(a, b);
  const Bits sign = (a ^ b) & kSignBit;
  if (IsInfinite(a)) return IsInfinite(b) ? kIndefinite : sign | kInfinity;
  if (IsZero(b)) return IsZero(a) ? kIndefinite : sign | kInfinity;
  if (IsZero(a) || IsInfinite(b)) return sign;

  // Long division, seven bits at a time: as many as fit above a 25-bit remainder.
  constexpr int kStepBits = 7;
  constexpr int kSteps = 4;
  const Magnitude x = Unpack(a);
  const Magnitude y = Unpack(b);
  const uint32_t divisor = y.significand >> kGuardBits;
  uint32_t remainder = x.significand >> kGuardBits;
  uint32_t quotient = 0;
  for (int step = 0; step < kSteps; ++step) {
    remainder <<= kStepBits;
    quotient = (quotient << kStepBits) + remainder / divisor;
    remainder %= divisor;
  }
  return Round(sign, {quotient | (remainder != 0 ? 1 : 0),
                      x.exponent - y.exponent + kPoint - kSteps * kStepBits});
}

std::partial_ordering Compare(Bits a, Bits b) {
  if (EitherIsNan(a, b)) return std::partial_ordering::unordered;
  const auto rank = [](Bits value) {
    const auto magnitude = static_cast<int32_t>(Abs(value));
    return (value & kSignBit) != 0 ? -magnitude : magnitude;
  };
  return rank(a) <=> rank(b);
}

Bits FromInteger(int32_t value) {
  if (value == 0) return 0;
  const auto bits = static_cast<uint32_t>(value);
  return Round(bits & kSignBit, {value < 0 ? 0 - bits : bits, kPoint});
}

int32_t Truncate(Bits a) {
  if (IsZero(a)) return 0;
  const auto [significand, exponent] = Unpack(a);
  if (exponent < 0) return 0;
  if (exponent > kPoint) return INT32_MIN;
  const auto magnitude = static_cast<int32_t>(significand >> (kPoint - exponent));
  return (a & kSignBit) != 0 ? -magnitude : magnitude;
}

}  // namespace platform::soft_float
