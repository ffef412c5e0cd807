/*
 * Checks the software arithmetic against the machine's own floats, bit for bit. AgreesWithHardware
 * does seven operations both ways on a pair of bit patterns and names the first that differs. One
 * test feeds it each pair from a grid of edge values, the other random pairs from a fixed seed.
 */
#include "platform/soft_float.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

namespace platform::soft_float {
namespace {

// Which operand's NaN comes through is the host compiler's choice.
bool Same(Bits ours, float hardware, bool has_nan_operand) {
  // Comparing bits tells -0 from +0, which == on floats would not.
  return has_nan_operand ? std::isnan(std::bit_cast<float>(ours))
                         : ours == std::bit_cast<Bits>(hardware);
}

testing::AssertionResult AgreesWithHardware(Bits a, Bits b) {
  const auto x = std::bit_cast<float>(a);
  const auto y = std::bit_cast<float>(b);
  const bool nan = std::isnan(x) || std::isnan(y);
  const auto integer = static_cast<int32_t>(a);
  // Truncation must give INT32_MIN for a NaN and for sizes from 2^31 up; -2^31 lands there too,
  // and that is its true value.
  const char* const wrong =
      !Same(Add(a, b), x + y, nan)                                                    ? "sum"
      : !Same(Subtract(a, b), x - y, nan)                                             ? "difference"
      : !Same(Multiply(a, b), x * y, nan)                                             ? "product"
      : !Same(Divide(a, b), x / y, nan)                                               ? "quotient"
      : Compare(a, b) != (x <=> y)                                                    ? "order"
      : !Same(FromInteger(integer), static_cast<float>(integer), false)               ? "conversion"
      : Truncate(a) != (std::fabs(x) < 0x1p31F ? static_cast<int32_t>(x) : INT32_MIN) ? "truncation"
                                                                                      : nullptr;
  if (wrong == nullptr) return testing::AssertionSuccess();
  return testing::AssertionFailure() << wrong << " of " << std::hexfloat << x << " and " << y;
}

TEST(SoftFloat, AgreesWithHardwareOnEdgeValues) {
  // 19 exponents by 8 fractions by 2 signs make 304 values and 92,416 pairs. Exponent 0 brings
  // zeros and denormals, 255 infinities and NaNs.
  std::vector<Bits> edges;
  for (const Bits exponent :
       {0, 1, 2, 23, 24, 25, 63, 64, 103, 126, 127, 128, 150, 151, 157, 158, 253, 254, 255}) {
    for (const Bits fraction : {0, 1, 2, 0x3FFFFF, 0x400000, 0x400001, 0x7FFFFE, 0x7FFFFF}) {
      edges.push_back(exponent << 23 | fraction);
      edges.push_back(edges.back() | kSignBit);
    }
  }
  for (const Bits a : edges) {
    for (const Bits b : edges) ASSERT_TRUE(AgreesWithHardware(a, b));
  }
}

// The second pair of each turn flips bits of a by a random word shifted right by 0 to 27. The mask
// keeps the top three exponent bits equal, so the exponents lie at most 31 apart.
TEST(SoftFloat, AgreesWithHardwareOnRandomOperands) {
  std::mt19937 random(1);
  for (int i = 0; i < 2'000'000; ++i) {
    const Bits a = random();
    ASSERT_TRUE(AgreesWithHardware(a, random()));
    // Of like size, so that sums cancel and round.
    ASSERT_TRUE(AgreesWithHardware(a, a ^ (random() >> random() % 28 & 0x8FFF'FFFF)));
  }
}

}  // namespace
}  // namespace platform::soft_float
