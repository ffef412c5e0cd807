// IEEE 754 single precision in 32-bit integer arithmetic, rounding to nearest, ties to even.
#pragma once

#include <compare>
#include <cstdint>

namespace platform::soft_float {

using Bits = uint32_t;

constexpr int kFractionBits = 23;
constexpr Bits kHiddenBit = 1U << kFractionBits;
constexpr Bits kSignBit = 0x8000'0000;
constexpr Bits kInfinity = 0x7F80'0000;

Bits Add(Bits a, Bits b);
Bits Subtract(Bits a, Bits b);
Bits Multiply(Bits a, Bits b);
Bits Divide(Bits a, Bits b);
std::partial_ordering Compare(Bits a, Bits b);

Bits FromInteger(int32_t value);
int32_t Truncate(Bits a);  // INT32_MIN if it does not fit, as on the hardware

}  // namespace platform::soft_float
