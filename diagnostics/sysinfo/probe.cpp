/*
 * Wraps interrupt calls so that a missing or failing service comes back as an empty optional;
 * TryService builds on CallIfHooked and adds the carry test.
 */
#include "diagnostics/sysinfo/probe.h"

namespace diagnostics {

Version GetDosVersion() {
  const Registers out = CallInterrupt(kDos, {.ax = 0x3000});
  // DOS 1 lacks this call and leaves zero in AL, which is reported as major 1.
  return {.major = Low(out.ax) == 0 ? uint8_t{1} : Low(out.ax), .minor = High(out.ax)};
}

ShortText ReadFarText(FarPointer from, int size) {
  ShortText text;
  platform::ReadFar(from, text.begin(), size);
  // The bytes go straight into the buffer, so the length is set afterwards; `size` must fit its
  // capacity.
  text.Resize(size);
  return text;
}

std::optional<Registers> CallIfHooked(int interrupt, const Registers& in) {
  if (GetVector(interrupt) == FarPointer{}) return std::nullopt;
  // Discards an error left from earlier, so that the second test speaks for this call alone.
  platform::TakeCriticalError();
  const Registers out = CallInterrupt(interrupt, in);
  return platform::TakeCriticalError() ? std::nullopt : std::optional(out);
}

std::optional<Registers> TryService(int interrupt, Registers in) {
  in.flags = platform::kCarryFlag;
  const std::optional<Registers> out = CallIfHooked(interrupt, in);
  return out && !out->Carry() ? out : std::nullopt;
}

}  // namespace diagnostics
