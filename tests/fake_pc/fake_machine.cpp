/*
 * Simulates the hardware and the system services that a program can probe. Interrupts are looked
 * up in a table of services, memory and ports are sparse maps, and the processor tests answer from
 * the settings in FakeProcessor. The platform functions at the end forward to the machine of the
 * current PC, and abort where the chosen processor could not go on. Time is a count of timer steps
 * that only latching the timer and running divisions move on, so measurements repeat exactly.
 */
#include "tests/fake_pc/fake_machine.h"

#include <utility>

#include "platform/processor.h"
#include "platform/timer_chip.h"
#include "tests/fake_pc/fake_pc.h"

using namespace platform;

namespace fake {
namespace {

constexpr int kCmosIndexPort = 0x70;
constexpr int kCmosDataPort = 0x71;

}  // namespace

FakeMachine::FakeMachine() : ports{{kSpeakerPort, 0x30}, {kCmosIndexPort, 0}} {
  // These vectors are not null but have no service yet, so a call returns its registers unchanged.
  for (const int interrupt : {0x10, 0x13, 0x15, 0x16, 0x2F}) SetVector(interrupt, Far(0xF000, 1));
  Answer(0x12, 0x00, {.ax = 640});
  Answer(kKeyboardBios, 0x01, {.flags = kZeroFlag});
  Answer(kDos, 0x0E, {.ax = 2});
  SetDosVersion(5, 0);
  // Reads the table that SetVector writes. For interrupt 10h the entry starts at 40h, and
  // F000:0001 comes back as ES F000h and BX 1.
  Serve(kDos, 0x35, [this](Registers& r) {
    const int entry = Low(r.ax) * 4;
    r.bx = Word(memory_[entry + 1], memory_[entry]);
    r.es = Word(memory_[entry + 3], memory_[entry + 2]);
  });
}

void FakeMachine::Serve(int interrupt, int function, Service service) {
  // An unset vector gets a handler address, or Call would abort on it; one that is already set
  // stays. Only the top byte of the segment is tested. Far calls have no vector.
  if (interrupt != kFarCall && memory_[interrupt * 4 + 3] == 0)
    SetVector(interrupt, Far(0xC800, 0));
  services_[{interrupt, function}] = std::move(service);
}

void FakeMachine::Answer(int interrupt, int function, const Registers& answer) {
  Serve(interrupt, function, [answer](Registers& r) { r = answer; });
}

void FakeMachine::SetDosVersion(int major, int minor, int oem) {
  // The major version goes into AL and the minor into AH, so 5.0 is AX 0005h.
  Answer(kDos, 0x30, {.ax = Word(minor, major), .bx = Word(oem, 0)});
}

void FakeMachine::SetVector(int interrupt, FarPointer handler) {
  // The struct's bytes are stored as they lie, so it must hold the offset before the segment, both
  // with the low byte first.
  Poke(Far(0, interrupt * 4), {reinterpret_cast<const char*>(&handler), sizeof handler});
}

void FakeMachine::Poke(FarPointer where, std::string_view bytes) {
  for (const char byte : bytes) Memory({where.offset++, where.segment}) = byte;
}

Registers FakeMachine::Call(int interrupt, Registers registers) {
  Demand(interrupt == kFarCall || memory_[interrupt * 4 + 3] != 0, "a vector that is not null");
  // A service for the whole of AX wins over one for AH alone. If neither exists, the caller's
  // flags come back too, since they are cleared only for a service.
  auto found = services_.find({interrupt, registers.ax});
  if (found == services_.end()) found = services_.find({interrupt, High(registers.ax)});
  if (found == services_.end()) return registers;
  registers.flags = 0;
  found->second(registers);
  return registers;
}

uint8_t& FakeMachine::Memory(FarPointer where) {
  // Different pairs can name the same byte: 0000:0010 and 0001:0000 are both 10h. Memory that was
  // never written reads 0.
  return memory_[where.segment * 16 + where.offset];
}

// The four slots are used in turn, so a buffer is displaced by the fourth one exposed after it.
// The slot does not own the buffer, which must outlive its use.
FarPointer FakeMachine::Expose(std::span<uint8_t> buffer) {
  const int segment = ++exposed_ % static_cast<int>(buffers_.size());
  buffers_[segment] = buffer;
  return Far(segment, 0);
}

uint8_t FakeMachine::In(int port) {
  if (port == kCmosDataPort) return cmos[ports[kCmosIndexPort]];
  // A latched count is read low byte first: 1234h gives 34h and then 12h.
  if (port == kSpeakerChannelPort) return Low(std::exchange(latched_count_, High(latched_count_)));
  return ports.contains(port) ? ports[port] : 0xFF;
}

void FakeMachine::Out(int port, uint8_t byte) {
  constexpr uint8_t kLatchChannel2 = 0x80;
  if (ports.contains(port)) ports[port] = byte;
  if (port == kSpeakerChannelPort) timer_counts = 0;
  if (port != kTimerControlPort || byte != kLatchChannel2) return;
  // Each latch moves time on, so a loop that waits for the timer comes to an end while the gate is
  // open.
  CountTimer(100);
  // The channel counts down: 100 counts after loading it reads FF9Bh.
  latched_count_ = 0xFFFF - timer_counts;
}

void FakeMachine::CountTimer(int counts) {
  if ((ports[kSpeakerPort] & kSpeakerGateBit) != 0) timer_counts += counts;
}

}  // namespace fake

namespace platform {
namespace {

using fake::Demand;
using fake::FakeProcessor;
using enum FakeProcessor::Generation;

fake::FakeMachine& Machine() { return fake::Pc().machine; }

// Any instruction that the processor lacks would crash a real machine.
const FakeProcessor& Processor(FakeProcessor::Generation at_least = kNec) {
  // The generations are declared from oldest to newest, which this comparison needs.
  Demand(Machine().processor.generation >= at_least, "a processor that has the instruction");
  return Machine().processor;
}

}  // namespace

Registers CallInterrupt(int number, const Registers& in) { return Machine().Call(number, in); }

Registers CallFar(FarPointer entry, const Registers& in) {
  Demand(entry != FarPointer{}, "an entry point that is not null");
  return Machine().Call(fake::FakeMachine::kFarCall, in);
}

void ReadFar(FarPointer from, void* to, int size) {
  for (uint8_t& byte : std::span(static_cast<uint8_t*>(to), size)) {
    byte = Machine().Memory({from.offset++, from.segment});
  }
}

// Reading the error clears it, so each one is reported once.
bool TakeCriticalError() { return std::exchange(Machine().has_critical_error, false); }
FarPointer FarAddressOf(std::span<uint8_t> buffer) { return Machine().Expose(buffer); }
uint8_t InPort(int port) { return Machine().In(port); }
void OutPort(int port, int byte) { Machine().Out(port, Low(byte)); }
void DisableInterrupts() { Machine().are_interrupts_enabled = false; }
void EnableInterrupts() { Machine().are_interrupts_enabled = true; }

uint16_t ReadFlags() { return TryFlags(0x0202); }

// The top four bits tell the generations apart. Trying F000h gives F000h before the 80286, 0 on it
// and 7000h after it, while trying 0 still gives F000h before the 80286.
uint16_t TryFlags(uint16_t flags) {
  if (Processor().generation < k80286) return flags | 0xF000;
  return flags & (Processor().generation == k80286 ? 0x0FFF : 0x7FFF);
}

uint32_t ReadExtendedFlags() { return TryExtendedFlags(0x0202); }

uint32_t TryExtendedFlags(uint32_t flags) {
  const FakeProcessor::Generation generation = Processor(k80386).generation;
  // Bit 18 can be set from the 80486 on, and bit 21 only on a processor with CPUID.
  return flags &
         (0x7FFF | (generation >= k80486 ? 1 << 18 : 0) | (generation > k80486 ? 1 << 21 : 0));
}

// From the 80186 on a shift count is taken modulo 32, so the 1 stays; older processors shift it
// out.
uint8_t ShiftOneBy32() { return Processor().generation >= k80186 ? 1 : 0; }

uint8_t RunNecSequence() {
  Demand(Processor().generation < k80186, "a processor that survives the opcode 0Fh");
  return Processor().generation == kNec ? 0 : 0xC3;
}

uint8_t RunPrefetchRace() { return Processor().has_wide_bus ? 1 : 0; }
// With the gate open, 10 passes at 200 counts each add 2000.
void RunDivisions(int passes) { Machine().CountTimer(passes * Processor().counts_per_pass); }
uint16_t ReadMachineStatus() { return Processor(k80286).machine_status; }

CpuIdentity ReadCpuIdentity() {
  // The family starts at bit 8, so 5 gives 500h; bit 4 announces the time-stamp counter.
  return {static_cast<uint32_t>(Processor(kWithCpuId).family) << 8,
          Processor().time_stamp_mhz != 0 ? 0x10U : 0};
}

uint32_t ReadTimeStamp() {
  Demand(Processor().time_stamp_mhz != 0, "a time-stamp counter");
  // It starts just short of wrapping.
  return 0xFFFF'0000 +
         Machine().timer_counts * Processor().time_stamp_mhz * 1'000'000 / kTimerHertz;
}

uint16_t ProbeCoprocessor() {
  Demand((Processor().machine_status & kEmulateCoprocessorBit) == 0, "no emulation bit");
  return Processor().coprocessor == FakeProcessor::Coprocessor::kNone ? 0 : 0x037F;
}

uint16_t CompareInfinities() {
  Demand(Processor().coprocessor != FakeProcessor::Coprocessor::kNone, "a coprocessor to wait for");
  // To a projective coprocessor both infinities are equal, which sets C3; an affine one orders
  // them and sets C0.
  return Processor().coprocessor == FakeProcessor::Coprocessor::kProjective ? 0x4000 : 0x0100;
}

}  // namespace platform
