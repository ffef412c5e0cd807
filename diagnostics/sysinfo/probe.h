// What the probes share. A probe prints nothing, keeps nothing, leaves the machine as it found
// it, and returns nothing where the service is missing or refuses.
#pragma once

#include <compare>
#include <optional>

#include "common/text.h"
#include "platform/machine.h"

namespace diagnostics {

using platform::CallInterrupt;
using platform::Far;
using platform::FarPointer;
using platform::GetVector;
using platform::High;
using platform::kDos;
using platform::Low;
using platform::Peek;
using platform::Registers;
using platform::Word;

constexpr int kSystemBios = 0x15;
constexpr int kMultiplex = 0x2F;

// The top bit of what is written to the index port masks the NMI.
constexpr int kCmosIndexPort = 0x70;
constexpr int kCmosDataPort = 0x71;

struct Version {
  uint8_t major = 0;
  uint8_t minor = 0;

  auto operator<=>(const Version&) const = default;
};

// The major number in the high byte.
constexpr Version VersionIn(uint16_t word) { return {High(word), Low(word)}; }

Version GetDosVersion();

ShortText ReadFarText(FarPointer from, int size);

// Nothing if the vector is null, as that of the multiplex interrupt is under DOS 2. Nor after a
// critical error: FreeDOS answers our Fail by trying on, and may then report any figures.
std::optional<Registers> CallIfHooked(int interrupt, const Registers& in);

// For services that report failure in the carry flag. It is set beforehand, so that a handler
// which does not know the service, and just returns, has failed too.
std::optional<Registers> TryService(int interrupt, Registers in);

}  // namespace diagnostics
