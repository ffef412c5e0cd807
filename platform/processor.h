// Bare instruction sequences that tell processors apart. They decide nothing, and each
// leaves the flags and the coprocessor as it found them.
#pragma once

#include <cstdint>

namespace platform {

struct CpuIdentity {
  uint32_t signature;  // EAX of CPUID function 1
  uint32_t features;   // EDX
};

extern "C" {

// Any processor.
uint16_t ReadFlags();
uint16_t TryFlags(uint16_t flags);  // what reads back after writing `flags`
void RunDivisions(int passes);      // 224 divisions to a pass

// The 8086 class.
uint8_t ShiftOneBy32();     // 1 where the count is taken modulo 32, else 0
uint8_t RunNecSequence();   // AL after 0F 14 C3; an 80186 would fault
uint8_t RunPrefetchRace();  // 1 if an overwritten instruction had already been fetched

// From the 286 on.
uint16_t ReadMachineStatus();

// From the 386 on.
uint32_t ReadExtendedFlags();
uint32_t TryExtendedFlags(uint32_t flags);

// Where the identification flag can be changed.
CpuIdentity ReadCpuIdentity();
uint32_t ReadTimeStamp();  // its low half, and only where CPUID reports the counter

// The control word after a reset, or 0 when nothing answers. Never waits.
uint16_t ProbeCoprocessor();

// The status word after comparing the two infinities. Needs a coprocessor.
uint16_t CompareInfinities();

}  // extern "C"

// While the emulation bit is set, a coprocessor instruction faults instead of being ignored.
constexpr uint16_t kEmulateCoprocessorBit = 0x0004;

inline bool CoprocessorAnswers() { return ProbeCoprocessor() >> 8 == 0x03; }

}  // namespace platform
