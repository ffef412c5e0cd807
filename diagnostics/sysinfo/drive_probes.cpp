#include "diagnostics/sysinfo/drive_probes.h"

#include "diagnostics/sysinfo/probe.h"

namespace diagnostics {
namespace {

// A: is 1.
uint16_t DriveNumber(char drive) { return drive & 0x1F; }

std::optional<Registers> AskFloppyParameters(uint16_t unit) {
  constexpr int kDiskBios = 0x13;
  return TryService(kDiskBios, {.ax = 0x0800, .dx = unit});
}

// BIOSes disagree on the number of the 2.88 MB drive.
int NormalizeFloppyType(int type) { return type == 6 ? 5 : type; }

void SetTransferArea(FarPointer area) {
  CallInterrupt(kDos, {.ax = 0x1A00, .dx = area.offset, .ds = area.segment});
}

// What the search finds says nothing: a sound disk may be empty.
bool IsRootReadable(char drive) {
  std::array<uint8_t, 7> pattern = {Low(drive), ':', '\\', '*', '.', '*'};
  std::array<uint8_t, 43> found;
  const FarPointer name = platform::FarAddressOf(pattern);
  const Registers old_area = CallInterrupt(kDos, {.ax = 0x2F00});
  SetTransferArea(platform::FarAddressOf(found));
  const auto out = CallIfHooked(kDos, {.ax = 0x4E00, .dx = name.offset, .ds = name.segment});
  SetTransferArea(Far(old_area.es, old_area.bx));
  return out.has_value();
}

std::optional<Registers> AskDevice(Version since, char drive, Registers in) {
  if (GetDosVersion() < since) return std::nullopt;
  in.bx = DriveNumber(drive);
  return TryService(kDos, in);
}

}  // namespace

std::array<int, 2> GetFloppyTypes() {
  const std::optional<Registers> a = AskFloppyParameters(0);
  if (!a || Low(a->dx) == 0) return {};
  const std::optional<Registers> b = Low(a->dx) > 1 ? AskFloppyParameters(1) : Registers{};
  if (!b) return {};
  return {NormalizeFloppyType(Low(a->bx)), NormalizeFloppyType(Low(b->bx))};
}

// Selecting the current drive changes nothing, and tells how many letters there are.
int GetLogicalDriveCount() {
  const uint8_t current = Low(CallInterrupt(kDos, {.ax = 0x1900}).ax);
  return Low(CallInterrupt(kDos, {.ax = 0x0E00, .dx = current}).ax);
}

bool IsCdRomDrive(char drive) {
  const auto out = CallIfHooked(kMultiplex, {.ax = 0x150B, .cx = Word(0, DriveNumber(drive) - 1)});
  return out && out->bx == 0xADAD && out->ax != 0;
}

std::optional<bool> IsRemovableDrive(char drive) {
  const std::optional<Registers> out = AskDevice({3, 0}, drive, {.ax = 0x4408});
  if (!out) return std::nullopt;
  return out->ax == 0;
}

bool IsRemoteDrive(char drive) {
  const std::optional<Registers> out = AskDevice({3, 10}, drive, {.ax = 0x4409});
  return out && (out->dx & 0x1000) != 0;
}

std::optional<DiskSpace> GetDiskFreeSpace(char drive) {
  // On an unformatted partition this fails once, where counting would fail for every cluster.
  if (!IsRootReadable(drive)) return std::nullopt;
  const auto out = CallIfHooked(kDos, {.ax = 0x3600, .dx = DriveNumber(drive)});
  if (!out || out->ax == 0xFFFF) return std::nullopt;
  const uint32_t cluster_bytes = uint32_t{out->ax} * out->cx;
  return DiskSpace{uint64_t{cluster_bytes} * out->bx, uint64_t{cluster_bytes} * out->dx};
}

std::optional<DiskGeometry> GetDiskGeometry(char drive) {
  // A first byte of 0 asks for the default parameters. There is room for a track table, which
  // some drivers append unasked.
  std::array<uint8_t, 320> block{};
  const FarPointer address = platform::FarAddressOf(block);
  const Registers in = {.ax = 0x440D, .cx = 0x0860, .dx = address.offset, .ds = address.segment};
  if (!AskDevice({3, 2}, drive, in)) return std::nullopt;
  const auto word_at = [&](int offset) { return Word(block[offset + 1], block[offset]); };
  return DiskGeometry{
      .heads = word_at(0x16), .cylinders = word_at(0x04), .sectors_per_track = word_at(0x14)};
}

}  // namespace diagnostics
