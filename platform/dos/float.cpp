// The helpers that the compiler calls for `float`. The coprocessor works to 64 bits, which is
// so much wider that rounding its result again gives the very bits that the software gives.
#include <bit>

#include "platform/dos/internal.h"
#include "platform/processor.h"
#include "platform/soft_float.h"

namespace platform {
namespace {

using soft_float::Bits;

bool use_coprocessor;

Bits BitsOf(float value) { return std::bit_cast<Bits>(value); }
float FloatOf(Bits bits) { return std::bit_cast<float>(bits); }

// A 287 has its own ideas about infinities and denormals, so it gets ordinary numbers only.
bool SuitsCoprocessor(float a, float b) {
  const auto is_ordinary = [](float value) {
    const Bits exponent = BitsOf(value) & soft_float::kInfinity;
    return exponent != 0 && exponent != soft_float::kInfinity;
  };
  return use_coprocessor && is_ordinary(a) && is_ordinary(b);
}

// Negative, zero or positive; `unordered` if either is not a number.
int Order(float a, float b, int unordered) {
  const std::partial_ordering order = soft_float::Compare(BitsOf(a), BitsOf(b));
  return order < 0 ? -1 : order > 0 ? 1 : order == 0 ? 0 : unordered;
}

}  // namespace

void ChooseFloatingPoint(bool allow_coprocessor) {
  use_coprocessor = allow_coprocessor && (ReadMachineStatus() & kEmulateCoprocessorBit) == 0 &&
                    CoprocessorAnswers();
}

void ResetCoprocessor() {
  if (use_coprocessor) asm volatile("fninit");
}

#define ARITHMETIC_HELPER(name, instruction, software)                               \
  float name(float a, float b) {                                                     \
    if (!SuitsCoprocessor(a, b)) return FloatOf(software(BitsOf(a), BitsOf(b)));     \
    asm volatile("flds %0; " instruction " %1; fstps %0; fwait" : "+m"(a) : "m"(b)); \
    return a;                                                                        \
  }

extern "C" {

ARITHMETIC_HELPER(__addsf3, "fadds", soft_float::Add)
ARITHMETIC_HELPER(__subsf3, "fsubs", soft_float::Subtract)
ARITHMETIC_HELPER(__mulsf3, "fmuls", soft_float::Multiply)
ARITHMETIC_HELPER(__divsf3, "fdivs", soft_float::Divide)

float __floatsisf(int value) { return FloatOf(soft_float::FromInteger(value)); }
int __fixsfsi(float a) { return soft_float::Truncate(BitsOf(a)); }

int __eqsf2(float a, float b) { return Order(a, b, 1); }
int __nesf2(float a, float b) { return Order(a, b, 1); }
int __ltsf2(float a, float b) { return Order(a, b, 1); }
int __lesf2(float a, float b) { return Order(a, b, 1); }
int __gtsf2(float a, float b) { return Order(a, b, -1); }
int __gesf2(float a, float b) { return Order(a, b, -1); }

}  // extern "C"

}  // namespace platform
