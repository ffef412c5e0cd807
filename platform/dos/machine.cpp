/*
 * Completes near addresses to far pointers, sets interrupt vectors through DOS, and checks the
 * struct layouts that the assembly relies on.
 */
#include "platform/machine.h"

#include <cstddef>
#include <utility>

#include "platform/dos/internal.h"

namespace platform {

static_assert(offsetof(Registers, flags) == 16, "gateway.S knows this layout");
static_assert(offsetof(CriticalError, extended_code) == 4, "handlers.S knows this layout");

// Reading clears the flag, so a critical error is reported once.
bool TakeCriticalError() { return std::exchange(critical_error.happened, false); }

FarPointer FarAddressOf(std::span<uint8_t> buffer) {
  return Far(DataSegment(), OffsetOf(buffer.data()));
}

void SetVector(int number, FarPointer handler) {
  CallInterrupt(kDos, {.ax = Word(0x25, number), .dx = handler.offset, .ds = handler.segment});
}

FarPointer HookVector(int number, void (*handler)()) {
  uint16_t code_segment;
  asm("movw %%cs, %0" : "=r"(code_segment));
  // Read before SetVector, or the caller would get our own handler as the previous one.
  const FarPointer previous = GetVector(number);
  SetVector(number, Far(code_segment, OffsetOf(reinterpret_cast<const void*>(handler))));
  return previous;
}

}  // namespace platform
