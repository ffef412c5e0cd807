#include "diagnostics/sysinfo/computer_probes.h"

#include "diagnostics/sysinfo/probe.h"

namespace diagnostics {
namespace {

using platform::kKeyboardBios;

struct ConfigurationTable {
  uint16_t length;
  MachineModel machine;
  uint8_t features;
};

std::optional<ConfigurationTable> GetConfigurationTable() {
  const std::optional<Registers> out = TryService(kSystemBios, {.ax = 0xC000});
  if (!out) return std::nullopt;
  return Peek<ConfigurationTable>(Far(out->es, out->bx));
}

bool KeyWaits(uint16_t check_function) {
  return !CallInterrupt(kKeyboardBios, {.ax = check_function}).Zero();
}

}  // namespace

MachineModel GetMachineModel() {
  if (const auto table = GetConfigurationTable()) return table->machine;
  return {.model = Peek<uint8_t>(Far(0xF000, 0xFFFE)), .submodel = 0, .revision = 0};
}

ShortText GetBiosDate() { return ReadFarText(Far(0xFFFF, 0x0005), 8); }

BusType GetBusType() {
  constexpr uint8_t kMicroChannel = 0x02;
  const std::optional<uint8_t> features = GetBiosFeatureFlags();
  if (!features) return BusType::kIsa;
  if ((*features & kMicroChannel) != 0) return BusType::kMca;
  return ReadFarText(Far(0xF000, 0xFFD9), 4) == "EISA" ? BusType::kEisa : BusType::kIsa;
}

std::optional<uint8_t> GetBiosFeatureFlags() {
  const std::optional<ConfigurationTable> table = GetConfigurationTable();
  if (!table) return std::nullopt;
  return table->features;
}

// Puts an impossible key into the buffer, and sees whether the enhanced functions bring it back.
bool IsEnhancedKeyboard() {
  constexpr uint16_t kMarker = 0xFFFF;
  while (KeyWaits(0x0100)) CallInterrupt(kKeyboardBios, {.ax = 0x0000});

  // A BIOS that lacks the function leaves AL as it is, which then reads as a refusal.
  if (Low(CallInterrupt(kKeyboardBios, {.ax = 0x05FF, .cx = kMarker}).ax) != 0) return false;
  for (int key = 0; key < 16 && KeyWaits(0x1100); ++key) {
    if (CallInterrupt(kKeyboardBios, {.ax = 0x1000}).ax == kMarker) return true;
  }
  return false;
}

}  // namespace diagnostics
