#pragma once

#include <cstdint>
#include <optional>

#include "common/text.h"

namespace diagnostics {

struct MachineModel {
  uint8_t model;
  uint8_t submodel;
  uint8_t revision;
};

enum class BusType : uint8_t { kIsa = 1, kMca, kEisa };

MachineModel GetMachineModel();

// Eight bytes, whatever they are.
ShortText GetBiosDate();

BusType GetBusType();

// Feature byte 1 of the BIOS's configuration table; nothing if it has no such table.
std::optional<uint8_t> GetBiosFeatureFlags();

// Empties the keyboard buffer.
bool IsEnhancedKeyboard();

}  // namespace diagnostics
