/*
 * Identifies the processor, its bus, coprocessor and mode by trying out what the generations do
 * differently, and measures the clock speed. GetCpuType comes first in each public function,
 * because its answer decides which instructions may be run at all. The speed is taken against
 * timer channel 2, either by timing a known run of divisions or by comparing the time stamp
 * counter with the timer.
 */
#include "diagnostics/sysinfo/processor_probes.h"

#include <algorithm>
#include <array>

#include "common/number_form.h"
#include "common/sound.h"
#include "diagnostics/sysinfo/probe.h"
#include "platform/processor.h"
#include "platform/timer_chip.h"

namespace diagnostics {
namespace {

using namespace platform;
using enum CpuType;

constexpr uint16_t kHighFlags = 0xF000;
constexpr uint32_t kAlignmentCheckFlag = 1 << 18;
constexpr uint32_t kIdentificationFlag = 1 << 21;
constexpr uint32_t kTimeStampFeature = 1 << 4;

constexpr int kFullCount = 0xFFFF;
constexpr int kNmiMasked = 0x80;

// With constant 10848 the passes take 43392 counts at 1 MHz; a run of 5424 counts therefore means
// 8 MHz.
struct SpeedCalibration {
  uint16_t passes;
  uint16_t constant;  // a quarter of the timer counts that the passes take at 1 MHz
};

// By CpuType, from 1.
constexpr std::array<SpeedCalibration, 7> kCpuSpeedTable = {
    {{5, 10848}, {1, 10848}, {1, 10848}, {2, 3234}, {10, 16200}, {10, 16550}, {20, 34318}}};

// Flips the flag, tries to store it and compares what stuck. On a processor without the flag the
// bit reads back unchanged, and the result is false.
bool CanToggle(uint32_t flag) {
  const uint32_t flags = ReadExtendedFlags();
  return ((TryExtendedFlags(flags ^ flag) ^ flags) & flag) != 0;
}

// The 80186 must be ruled out first, since the NEC test would make it fault.
CpuType TypeIn8086Class() {
  // The 80186 uses the low five bits of a shift count, so shifting by 32 leaves the one in place;
  // the 8086 shifts it out to zero.
  if (ShiftOneBy32() != 0) return k80186;
  return RunNecSequence() == 0 ? kNec : k8086;
}

// Timer channel 2 as a stopwatch, with the speaker silent. It runs for 55 ms at most.
class ChannelStopwatch {
 public:
  ChannelStopwatch() : port_before_(InPort(kSpeakerPort)) {
    Stop();
    // Loaded with the gate closed, so that counting waits for Start.
    LoadTimer(kSpeakerChannelPort, TimerMode::kCountDown, kFullCount);
  }

  void Start() const { OutPort(kSpeakerPort, Idle() | kSpeakerGateBit); }
  void Stop() const { OutPort(kSpeakerPort, Idle()); }
  void RestorePort() const { OutPort(kSpeakerPort, port_before_); }

  static int Counts() {
    constexpr int kLatchChannel2 = 0x80;
    // Latching freezes a copy of the count, so the two byte reads below belong together even while
    // the timer runs.
    OutPort(kTimerControlPort, kLatchChannel2);
    const uint8_t low = InPort(kSpeakerChannelPort);
    // The timer counts down, so a remainder of 0xFF00 means 255 counts have passed.
    return kFullCount - Word(InPort(kSpeakerChannelPort), low);
  }

 private:
  // Leaves the other bits of the shared port as they were.
  int Idle() const { return port_before_ & ~(kSpeakerGateBit | kSpeakerDataBit); }

  uint8_t port_before_;
};

int MhzFromDivisions(const ChannelStopwatch& stopwatch, SpeedCalibration calibration) {
  // Interrupts and the NMI are both held off, since a handler running within the timed stretch
  // would make the processor look slower.
  DisableInterrupts();
  OutPort(kCmosIndexPort, kNmiMasked);
  stopwatch.Start();
  RunDivisions(calibration.passes);
  stopwatch.Stop();
  OutPort(kCmosIndexPort, 0);
  EnableInterrupts();
  // The count stands still after Stop, so it can be read with interrupts on again. The lower bound
  // of 1 prevents a division by zero.
  return 4 * calibration.constant / std::max(ChannelStopwatch::Counts(), 1);
}

struct ClockReading {
  int counts;
  uint32_t cycles;
};

// With interrupts off, no handler can come between the two readings and pull them apart.
ClockReading ReadBothClocks() {
  DisableInterrupts();
  const ClockReading reading = {ChannelStopwatch::Counts(), ReadTimeStamp()};
  EnableInterrupts();
  return reading;
}

int MhzFromTimeStamp(const ChannelStopwatch& stopwatch) {
  constexpr int kCountsPerMillisecond = kTimerHertz / 1000;
  constexpr int kMostReadings = 100'000;  // in case the timer is dead
  stopwatch.Start();
  ReadBothClocks();  // the timer takes up its count only with its next pulse
  const ClockReading start = ReadBothClocks();
  ClockReading end = start;
  // Ends after about 20 ms, well before the 16-bit count runs out at 55 ms.
  for (int i = 0; i < kMostReadings && end.counts < 20 * kCountsPerMillisecond; ++i) {
    end = ReadBothClocks();
  }
  // A timer that did not move gives 0, and also no divisor.
  if (end.counts <= start.counts) return 0;
  // 2,000,000 cycles in 23,860 counts, at 1193 counts per millisecond, give 100 MHz. The product
  // needs 64 bits; the 32-bit subtraction stays right if the counter wraps once.
  return RoundedQuotient(uint64_t{end.cycles - start.cycles} * kCountsPerMillisecond,
                         (end.counts - start.counts) * 1000);
}

}  // namespace

CpuType GetCpuType() {
  const uint16_t flags = ReadFlags();
  // The 8086 class keeps the top four flag bits set whatever is written. Each later test assumes
  // that the earlier ones have ruled out the older processors.
  if ((TryFlags(flags & ~kHighFlags) & kHighFlags) == kHighFlags) return TypeIn8086Class();
  // The 80286 in real mode keeps the same bits clear.
  if ((TryFlags(flags | kHighFlags) & kHighFlags) == 0) return k80286;
  if (!CanToggle(kAlignmentCheckFlag)) return k80386;
  // A processor that can toggle this flag has the CPUID instruction, which the next step needs.
  if (!CanToggle(kIdentificationFlag)) return k80486;
  // The family is in bits 8 to 11: signature 0x0543 gives 5, and hence type 7.
  const int family = High(ReadCpuIdentity().signature & 0x0F00);
  return static_cast<CpuType>(family + 2);
}

// The longer prefetch queue goes with the wider bus.
CpuBusWidth GetCpuBusWidth() {
  if (GetCpuType() >= k80286) return CpuBusWidth::kNotTested;
  return RunPrefetchRace() == 1 ? CpuBusWidth::k16Bits : CpuBusWidth::k8Bits;
}

FpuType GetFpuType() {
  const CpuType cpu = GetCpuType();
  // Older processors lack the machine status word, so the type is tested first. With the emulation
  // bit set, coprocessor instructions trap, so CoprocessorAnswers is not run.
  const bool is_trapped = cpu >= k80286 && (ReadMachineStatus() & kEmulateCoprocessorBit) != 0;
  if (is_trapped || !CoprocessorAnswers()) return FpuType::kNone;
  if (cpu < k80286) return FpuType::k8087;
  if (cpu != k80386) return static_cast<FpuType>(static_cast<int>(cpu) - 2);

  // A 386 can have either. To the 287 both infinities are the same.
  constexpr uint16_t kEqualCondition = 1 << 14;
  return (CompareInfinities() & kEqualCondition) != 0 ? FpuType::k80287 : FpuType::k80387;
}

CpuMode GetCpuMode() {
  constexpr uint16_t kProtectionEnabled = 0x0001;
  const CpuType cpu = GetCpuType();
  if (cpu < k80286) return CpuMode::kNotApplicable;
  if ((ReadMachineStatus() & kProtectionEnabled) == 0) return CpuMode::kReal;
  // From the 386 on, real-mode code that finds protection enabled is running in virtual 8086 mode.
  return cpu == k80286 ? CpuMode::kProtected : CpuMode::kVirtual8086;
}

int MeasureCpuMhz() {
  const CpuType cpu = GetCpuType();
  const bool has_counter = cpu > kPentium && (ReadCpuIdentity().features & kTimeStampFeature) != 0;
  // Types beyond kPentium share its row, which serves them when they have no time stamp counter.
  const int entry = static_cast<int>(std::min(cpu, kPentium)) - 1;

  StopSound();  // a chime may still be using the channel
  const ChannelStopwatch stopwatch;
  const int mhz = has_counter ? MhzFromTimeStamp(stopwatch)
                              : MhzFromDivisions(stopwatch, kCpuSpeedTable[entry]);
  stopwatch.RestorePort();
  return std::min<int>(mhz, UINT16_MAX);
}

}  // namespace diagnostics
