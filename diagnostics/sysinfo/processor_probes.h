#pragma once

#include <cstdint>

namespace diagnostics {

// A later processor has its CPUID family plus 2.
enum class CpuType : uint8_t { kNec = 1, k8086, k80186, k80286, k80386, k80486, kPentium };

// A built-in one has its processor's code less 2: kInternal or more.
enum class FpuType : uint8_t { kNone, k8087, k80287, k80387, kInternal };

enum class CpuBusWidth : uint8_t { kNotTested, k8Bits, k16Bits };
enum class CpuMode : uint8_t { kNotApplicable, kReal, kProtected, kVirtual8086 };

CpuType GetCpuType();
CpuBusWidth GetCpuBusWidth();
FpuType GetFpuType();
CpuMode GetCpuMode();
int MeasureCpuMhz();

}  // namespace diagnostics
