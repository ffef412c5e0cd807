/*
 * Drives a program in DOSBox and learns from its screen and its report files how far it has come.
 * The waits go through Await, which polls a condition and throws when it stays unmet. Type uses
 * the growth of the lap report as the sign that a key has been dealt with. ReadCensus cuts a
 * report of memory into its parts.
 */
#include "emulator/operator.h"

#include <cstring>
#include <stdexcept>

#include "platform/timer_chip.h"

namespace emulator {
namespace {

Machine WithLapTimer(Machine machine) {
  machine.commands.insert(machine.commands.begin(), "laps");
  return machine;
}

template <typename Number>
Number NumberAt(const std::string& bytes, size_t offset) {
  // Stays zero if the bytes end too early. Copying them avoids any demand on the alignment of
  // `offset`.
  Number number = 0;
  if (offset + sizeof number <= bytes.size()) std::memcpy(&number, &bytes[offset], sizeof number);
  return number;
}

}  // namespace

Operator::Operator(Machine machine) : HiddenDosBox(WithLapTimer(std::move(machine))) {}

void Operator::Await(const std::string& what, const std::function<bool()>& condition) {
  bool is_met = false;
  WaitUntil([&] { return (is_met = condition()) || !IsRunning(); });
  // Asked once more, since the condition may have come true between its last test and the end of
  // the program.
  if (!is_met && !condition()) {
    throw std::runtime_error("waited in vain for " + what + '\n' + ReadScreen().Text() + Log());
  }
}

double Operator::Type(std::string_view script) {
  uint32_t counts = 0;
  for (const KeyCode key : ParseKeys(script)) {
    // The old length is also where the next count will start: after two counts of four bytes, at
    // 8.
    const size_t laps_before = ReadReport("LAPS.BIN").size();
    Press(key);
    Await("the answer to a key of " + std::string(script),
          [&] { return ReadReport("LAPS.BIN").size() > laps_before || !IsRunning(); });
    // A key that ends the program may leave no count, and then this is zero.
    counts = NumberAt<uint32_t>(ReadReport("LAPS.BIN"), laps_before);
  }
  return counts * 1000.0 / platform::kTimerHertz;
}

TextScreen Operator::WaitFor(std::string_view text) {
  return WaitFor([&](const TextScreen& screen) { return screen.Shows(text); });
}

// A frame may show a screen half drawn, so it must look the same a few frames later.
TextScreen Operator::WaitFor(const std::function<bool(const TextScreen&)>& condition) {
  constexpr std::chrono::milliseconds kSettled(60);
  TextScreen screen;
  auto changed_at = std::chrono::steady_clock::now();
  Await("another screen than this", [&] {
    const auto now = std::chrono::steady_clock::now();
    const std::string before = screen.Text();
    screen = ReadScreen();
    // Only text is compared, so a change of colour alone does not start the 60 ms again.
    if (screen.Text() != before) changed_at = now;
    return condition(screen) && now - changed_at >= kSettled;
  });
  return screen;
}

Image Operator::WaitForImage(const std::function<bool(const Image&)>& condition) {
  Image image;
  Await("another picture than this", [&] {
    image = Capture();
    return image.width > 0 && condition(image);
  });
  return image;
}

void Operator::WaitForEnd() {
  Await("the end", [&] { return !IsRunning(); });
}

Census Operator::ReadCensus(const std::string& parent) const {
  constexpr size_t kControlBlockSize = 16;
  constexpr size_t kVectorsSize = 1024;
  const std::string bytes = ReadReport("CENSUS.BIN");

  // A program zeroes its stack when it starts, and its header says where that ends.
  const auto stack_top = NumberAt<uint16_t>(ReadBytes(Path(SUITE_FOLDER) / parent), 0x10);
  const std::string stack =
      bytes.substr(kControlBlockSize + kVectorsSize + stack_top - DOS_STACK_SIZE, DOS_STACK_SIZE);
  // The word at offset 3 counts units of 16 bytes. The stack grows down, so its first byte that is
  // not zero marks the deepest use: at index 1500 of 2048, 548 bytes were used.
  return {.held_bytes = 16 * NumberAt<uint16_t>(bytes, 3),
          .vectors = bytes.substr(kControlBlockSize, kVectorsSize),
          .stack_bytes_used = DOS_STACK_SIZE - static_cast<int>(stack.find_first_not_of('\0'))};
}

}  // namespace emulator
