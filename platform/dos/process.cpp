#include "platform/process.h"

#include <algorithm>
#include <array>

#include "platform/dos/internal.h"
#include "platform/keyboard.h"

namespace platform {

uint8_t dos_major_version;

namespace {

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;

struct Hook {
  int number;
  void (*handler)();
};

constexpr std::array kHooks = {
    Hook{0x00, DivideErrorHandler}, Hook{0x04, OverflowHandler},      Hook{0x1B, BreakHandler},
    Hook{0x23, IgnoreHandler},      Hook{0x24, CriticalErrorHandler},
};

uint16_t prefix_segment;
std::array<FarPointer, kHooks.size()> previous_vectors;
uint8_t previous_break_checking;

// DOS's check for Ctrl+C is off all the while that a vector is ours, so that DOS cannot end the
// program and leave one pointing into free memory.
void TakeMachine() {
  previous_break_checking = Low(CallInterrupt(kDos, {.ax = 0x3300}).dx);
  CallInterrupt(kDos, {.ax = 0x3301, .dx = 0});
  for (size_t i = 0; i < kHooks.size(); ++i) {
    previous_vectors[i] = HookVector(kHooks[i].number, kHooks[i].handler);
  }
  ResetCoprocessor();
}

void GiveBackMachine() {
  GiveBackTimer();
  for (size_t i = 0; i < kHooks.size(); ++i) SetVector(kHooks[i].number, previous_vectors[i]);
  TakeControlC();  // with its check on again, DOS would end us at the very next call
  CallInterrupt(kDos, {.ax = 0x3301, .dx = previous_break_checking});
}

bool IsConsole(int handle) {
  constexpr uint16_t kIsDevice = 0x80;
  constexpr uint16_t kIsKeyboardOrScreen = 0x03;
  const Registers out = CallInterrupt(kDos, {.ax = 0x4400, .bx = static_cast<uint16_t>(handle)});
  return !out.Carry() && (out.dx & kIsDevice) != 0 && (out.dx & kIsKeyboardOrScreen) != 0;
}

// NO87 forces software floating point, and what it says is echoed.
void ObeyNo87() {
  std::array<char, 128> buffer;
  const std::optional<std::string_view> no87 = ReadEnvironment("NO87", buffer);
  ChooseFloatingPoint(!no87);
  if (no87 && !no87->empty()) {
    Write(kStandardOutput, *no87);
    Write(kStandardOutput, "\r\n");
  }
}

}  // namespace

extern "C" [[noreturn]] void ProcessStartup(uint16_t prefix) {
  prefix_segment = prefix;
  dos_major_version = Low(CallInterrupt(kDos, {.ax = 0x3000}).ax);
  ObeyNo87();
  TakeMachine();
  ProgramMain();
}

std::optional<std::string_view> ReadEnvironment(std::string_view name, std::span<char> buffer) {
  constexpr int kLongestEnvironment = 0x8000;
  const auto segment = Peek<uint16_t>(Far(prefix_segment, 0x2C));
  if (segment == 0) return std::nullopt;
  for (int offset = 0; offset < kLongestEnvironment;) {
    size_t length = 0;
    while (const char c = Peek<char>(Far(segment, offset++))) {
      if (length < buffer.size()) buffer[length++] = c;
    }
    if (length == 0) break;
    std::string_view entry(buffer.data(), length);
    if (length > name.size() && entry[name.size()] == '=' && entry.starts_with(name)) {
      entry.remove_prefix(name.size() + 1);
      return entry;
    }
  }
  return std::nullopt;
}

DosError RunChild(const char* path, std::string_view arguments) {
  // Tried while critical errors are still ours, or an empty drive would bring up DOS's prompt.
  const DosResult program = Open(path, Access::kRead);
  if (program.error != DosError::kNone) return program.error;
  Close(program.value);

  std::array<uint8_t, 1 + kMaxArguments + 1> tail{};
  tail[0] = arguments.size();
  *std::copy(arguments.begin(), arguments.end(), tail.begin() + 1) = '\r';

  const struct [[gnu::packed]] {
    uint16_t environment;  // 0: a copy of ours
    uint32_t tail, first_control_block, second_control_block;
  } parameters = {0, uint32_t{DataSegment()} << 16 | OffsetOf(tail.data()),
                  uint32_t{prefix_segment} << 16 | 0x5C, uint32_t{prefix_segment} << 16 | 0x6C};

  GiveBackMachine();
  const Registers out = CallDosExecute({.ax = 0x4B00,
                                        .bx = OffsetOf(&parameters),
                                        .dx = OffsetOf(path),
                                        .ds = DataSegment(),
                                        .es = DataSegment()});
  TakeMachine();
  return out.Carry() ? static_cast<DosError>(out.ax) : DosError::kNone;
}

void Exit() {
  GiveBackMachine();
  CallInterrupt(kDos, {.ax = 0x4C00});
  __builtin_unreachable();
}

bool IsConsoleRedirected() { return !IsConsole(kStandardInput) || !IsConsole(kStandardOutput); }

// Asks for a megabyte, which must fail and name the most that there is.
int LargestFreeBlockBytes() { return CallInterrupt(kDos, {.ax = 0x4800, .bx = 0xFFFF}).bx * 16; }

}  // namespace platform
