// What the probes find: a processor, memory, ports and a table of services.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace fake {

using platform::Registers;

struct FakeProcessor {
  enum class Generation { kNec, k8086, k80186, k80286, k80386, k80486, kWithCpuId };
  enum class Coprocessor { kNone, kProjective, kAffine };

  Generation generation = Generation::k80386;
  Coprocessor coprocessor = Coprocessor::kNone;
  bool has_wide_bus = true;
  uint16_t machine_status = 0;
  int family = 0;
  int time_stamp_mhz = 0;     // 0: no such counter
  int counts_per_pass = 200;  // of the timer, for one pass of divisions
};

class FakeMachine {
 public:
  using Service = std::function<void(Registers&)>;
  static constexpr int kFarCall = -1;

  // MS-DOS 5 on a BIOS that knows hardly any service.
  FakeMachine();

  // `function` is AX, or AH if it is below 100h. A service finds the carry flag clear.
  // Functions that nobody serves come back unchanged, as from a bare IRET.
  void Serve(int interrupt, int function, Service service);
  void Answer(int interrupt, int function, const Registers& answer);

  void SetDosVersion(int major, int minor, int oem = 0xFF);
  void SetVector(int interrupt, platform::FarPointer handler);
  void Poke(platform::FarPointer where, std::string_view bytes);

  // The program's buffer that a service was given.
  std::span<uint8_t> Buffer(int segment) { return buffers_.at(segment % buffers_.size()); }

  Registers Call(int interrupt, Registers registers);
  uint8_t& Memory(platform::FarPointer where);
  platform::FarPointer Expose(std::span<uint8_t> buffer);
  uint8_t In(int port);
  void Out(int port, uint8_t byte);
  void CountTimer(int counts);

  FakeProcessor processor;
  std::map<int, uint8_t> ports;  // those that keep what is written; the others read FFh
  std::map<int, uint8_t> cmos;
  bool has_critical_error = false;
  bool are_interrupts_enabled = true;
  int64_t timer_counts = 0;  // since channel 2 was loaded

 private:
  std::map<std::pair<int, int>, Service> services_;
  std::map<int, uint8_t> memory_;
  std::vector<std::span<uint8_t>> buffers_ = std::vector<std::span<uint8_t>>(4);
  int exposed_ = 0;
  uint16_t latched_count_ = 0;
};

}  // namespace fake
