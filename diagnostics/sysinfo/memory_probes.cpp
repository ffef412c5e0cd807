/*
 * Asks the BIOS, the CMOS, DOS and the memory drivers how much memory there is and who manages it.
 * Calls to driver interrupts go through CallIfHooked or TryService, which turn a missing handler
 * into an empty optional; CallXms and CallEms add the conventions of their own interface. The
 * public functions then pick the reply registers apart. No answer is kept, so each call asks the
 * machine afresh.
 */
#include "diagnostics/sysinfo/memory_probes.h"

#include "common/number_form.h"
#include "diagnostics/sysinfo/computer_probes.h"
#include "platform/process.h"

namespace diagnostics {
namespace {

constexpr int kEmsInterrupt = 0x67;

// The write selects the register that the read then fetches, so callers keep interrupts off around
// the pair. An index below 0x80 also leaves the NMI unmasked.
uint8_t ReadCmos(int index) {
  platform::OutPort(kCmosIndexPort, index);
  return platform::InPort(kCmosDataPort);
}

// XMS is called through a far entry point, which the multiplex interrupt returns in ES:BX. The
// function number travels in AH: 0x08 becomes AX 0x0800. What the function itself reports is left
// to the caller.
std::optional<Registers> CallXms(int function) {
  const std::optional<Registers> out = CallIfHooked(kMultiplex, {.ax = 0x4310});
  if (!out || out->ax == 0 || Far(out->es, out->bx) == FarPointer{}) return std::nullopt;
  return platform::CallFar(Far(out->es, out->bx), {.ax = Word(function, 0)});
}

// Each byte holds two decimal digits: 0x0395 becomes 3 and 95, which VersionIn then splits into
// major and minor.
uint16_t BcdWordToBinary(uint16_t word) {
  const auto value = [](uint8_t digits) { return (digits >> 4) * 10 + (digits & 0x0F); };
  return Word(value(High(word)), value(Low(word)));
}

// The device name in the header of the driver that owns the interrupt.
ShortText EmsDriverName() { return ReadFarText(Far(GetVector(kEmsInterrupt).segment, 0x0A), 8); }

// EMS returns its status in AH, where zero is success; any other status becomes an empty result.
std::optional<Registers> CallEms(int function) {
  const std::optional<Registers> out = CallIfHooked(kEmsInterrupt, {.ax = Word(function, 0)});
  return out && High(out->ax) == 0 ? out : std::nullopt;
}

}  // namespace

int GetConventionalMemory() { return CallInterrupt(0x12, {}).ax; }

int GetFreeConventionalMemory() { return RoundedQuotient(platform::LargestFreeBlockBytes(), 1024); }

// A BIOS without the configuration table may well have no CMOS either.
int GetCmosExtendedMemory() {
  if (!GetBiosFeatureFlags()) return 0;
  // An interrupt handler that selects another CMOS register between the write and the read would
  // make us read the wrong one.
  platform::DisableInterrupts();
  const uint8_t low = ReadCmos(0x17);
  const uint8_t high = ReadCmos(0x18);
  platform::EnableInterrupts();
  // Low 0x00 and high 0x3C give 0x3C00, or 15360 kilobytes.
  return Word(high, low);
}

// Not through TryService: some memory drivers answer without clearing the carry flag.
int GetBiosExtendedMemory() {
  constexpr uint16_t kQuestion = 0x8800;  // comes back from a BIOS that does not know it
  const Registers out = CallInterrupt(kSystemBios, {.ax = kQuestion});
  return out.Carry() || out.ax == kQuestion ? 0 : out.ax;
}

bool IsXmsPresent() {
  const std::optional<Registers> out = CallIfHooked(kMultiplex, {.ax = 0x4300});
  return out && Low(out->ax) == 0x80;
}

std::optional<XmsFreeMemory> GetXmsFreeMemory() {
  const std::optional<Registers> out = CallXms(0x08);
  if (!out) return std::nullopt;
  return XmsFreeMemory{.total = out->dx, .largest_block = out->ax};
}

std::optional<XmsVersions> GetXmsVersions() {
  const std::optional<Registers> out = CallXms(0x00);
  if (!out) return std::nullopt;
  return XmsVersions{VersionIn(BcdWordToBinary(out->ax)), VersionIn(BcdWordToBinary(out->bx))};
}

std::optional<HmaA20State> GetHmaA20State() {
  // Function 0x00 tells of the high memory area in DX, beside the versions that GetXmsVersions
  // takes from the same call.
  const std::optional<Registers> hma = CallXms(0x00);
  const std::optional<Registers> a20 = CallXms(0x07);
  if (!hma || !a20) return std::nullopt;
  return HmaA20State{.has_hma = hma->dx != 0, .is_a20_enabled = a20->ax != 0};
}

// Reads memory without calling the driver, so it can be asked before any EMS call.
bool IsEmsPresent() { return EmsDriverName() == "EMMXXXX0"; }

std::optional<EmsPages> GetEmsPages() {
  const std::optional<Registers> out = CallEms(0x42);
  if (!out) return std::nullopt;
  return EmsPages{.total = out->dx, .free = out->bx};
}

std::optional<Version> GetEmsVersion() {
  const std::optional<Registers> out = CallEms(0x46);
  if (!out) return std::nullopt;
  // The version is two decimal digits in AL: 0x40 gives 4 and 0. Shifting and masking yield int,
  // so the outer Low is needed to fit the byte fields within braces.
  return Version{Low(Low(out->ax) >> 4), Low(out->ax & 0x0F)};
}

std::optional<EmsFrameAndHandles> GetEmsFrameAndHandles() {
  const std::optional<Registers> handles = CallEms(0x4B);
  // Skipped if the first call fails, so testing `frame` covers both.
  const std::optional<Registers> frame = handles ? CallEms(0x41) : std::nullopt;
  if (!frame) return std::nullopt;
  return EmsFrameAndHandles{.frame_segment = frame->bx, .handles = handles->bx};
}

std::optional<Version> GetDpmiVersion() {
  const std::optional<Registers> out = CallIfHooked(kMultiplex, {.ax = 0x1687});
  if (!out || out->ax != 0) return std::nullopt;
  return VersionIn(out->dx);
}

std::optional<Version> GetVcpiVersion() {
  // A manager that serves VCPI but no EMS spoils one letter of the name.
  const bool has_driver =
      IsEmsPresent() || EmsDriverName() == "EMMQXXX0" || EmsDriverName() == "$MMXXXX0";
  // The call is made just where the driver's name is recognised.
  const std::optional<Registers> out = has_driver ? CallEms(0xDE) : std::nullopt;
  if (!out) return std::nullopt;
  return VersionIn(out->bx);
}

std::optional<uint16_t> GetMemoryManagerCode() {
  constexpr int kVirtualDmaInterrupt = 0x4B;
  // This bit in the BIOS data area announces the Virtual DMA Services; without it the interrupt is
  // left alone.
  const bool has_provider = (Peek<uint8_t>(Far(0x40, 0x7B)) & 0x20) != 0;
  const auto out = has_provider ? TryService(kVirtualDmaInterrupt, {.ax = 0x8102}) : std::nullopt;
  if (!out) return std::nullopt;
  return out->bx;
}

}  // namespace diagnostics
