// The gateway: every way in which a probe can reach the machine.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Laid out as in the interrupt vector table.
struct FarPointer {
  uint16_t offset = 0;
  uint16_t segment = 0;

  bool operator==(const FarPointer&) const = default;
};

constexpr FarPointer Far(int segment, int offset) {
  return {static_cast<uint16_t>(offset), static_cast<uint16_t>(segment)};
}

constexpr uint8_t Low(int word) { return word & 0xFF; }
constexpr uint8_t High(int word) { return word >> 8 & 0xFF; }
constexpr uint16_t Word(int high, int low) { return Low(high) << 8 | Low(low); }

constexpr uint16_t kCarryFlag = 0x0001;
constexpr uint16_t kZeroFlag = 0x0040;

// What goes into a call and what comes out. Of the flags only the carry goes in.
struct Registers {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, ds = 0, es = 0, flags = 0;

  bool Carry() const { return (flags & kCarryFlag) != 0; }
  bool Zero() const { return (flags & kZeroFlag) != 0; }
};

constexpr int kVideoBios = 0x10;
constexpr int kKeyboardBios = 0x16;
constexpr int kDos = 0x21;

extern "C" {

// Serves the interrupts 10h to 67h.
Registers CallInterrupt(int number, const Registers& in);
Registers CallFar(FarPointer entry, const Registers& in);

void ReadFar(FarPointer from, void* to, int size);

uint8_t InPort(int port);
void OutPort(int port, int byte);

void DisableInterrupts();
void EnableInterrupts();

}  // extern "C"

// True if DOS has met a critical error since this was last asked. The call itself need not say so.
bool TakeCriticalError();

// The address under which DOS, the BIOS or a driver finds a buffer of ours.
FarPointer FarAddressOf(std::span<uint8_t> buffer);

template <typename T>
T Peek(FarPointer from) {
  T value;
  ReadFar(from, &value, sizeof value);
  return value;
}

inline FarPointer GetVector(int number) {
  const Registers out = CallInterrupt(kDos, {.ax = Word(0x35, number)});
  return Far(out.es, out.bx);
}

}  // namespace platform
