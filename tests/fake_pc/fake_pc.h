// The other side of the seam: a PC in memory, on which the programs run under the sanitizers.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/key_code.h"
#include "emulator/screen.h"
#include "platform/speaker.h"
#include "tests/fake_pc/fake_disk.h"
#include "tests/fake_pc/fake_display.h"
#include "tests/fake_pc/fake_machine.h"

namespace fake {

using namespace std::chrono_literals;

// The program has a thread of its own, but it and the test only ever run by turns. Time passes
// when the program finds no key or waits for a note, so nothing depends on the host's speed.
class FakePc {
 public:
  FakePc();
  ~FakePc();
  FakePc(const FakePc&) = delete;
  FakePc& operator=(const FakePc&) = delete;

  // Switches off what may be running, and runs `program` until it is idle.
  void Start(std::function<void()> program);
  void SwitchOff();
  bool HasEnded() const { return has_ended_; }

  // Scripts are read by `emulator::ParseKeys`.
  void Type(std::string_view script);       // each key when the program is idle
  void TypeAhead(std::string_view script);  // all at once
  void Press(const std::vector<KeyCode>& keys);

  void Pass(std::chrono::microseconds time);
  void SetClock(std::chrono::year_month_day date, std::chrono::microseconds time_of_day);

  emulator::TextScreen Screen() const;
  std::string Read(int row, int column = 1, int length = 80) const;
  bool Shows(std::string_view text) const { return Screen().Shows(text); }
  int AttributeAt(int row, int column) const;

  // The pitches that were sounded, without the rests.
  std::vector<int> Pitches() const;

  FakeDisk disk;
  FakeDisplay display;
  FakeMachine machine;

  std::optional<std::chrono::sys_days> stuck_day;  // the date of a DOS that never turns the day

  std::deque<uint16_t> key_words;
  bool is_break_requested = false;
  std::function<void(uint16_t)> on_key_taken = [](uint16_t) {};

  std::vector<platform::Note> notes;

  std::string printed;
  uint8_t printer_status = 0x90;

  // A child's path, a blank and its arguments. The interpreter knows "del".
  std::vector<std::string> children;
  std::function<void()> on_child = [] {};
  DosError child_error = DosError::kNone;
  std::optional<std::string> comspec = "C:\\COMMAND.COM";
  bool is_console_redirected = false;
  int free_bytes = 500 * 1024;

  // For the seam.
  bool Poll();
  int PendingNotes();
  void QueueNote(platform::Note note);
  std::chrono::sys_days Day() const { return stuck_day.value_or(floor<std::chrono::days>(now)); }
  void Silence() { note_ends_.clear(); }
  std::chrono::sys_time<std::chrono::microseconds> now;
  const void* stack_at_last_poll = nullptr;

 private:
  void RunUntilIdle();

  std::thread thread_;
  std::binary_semaphore programs_turn_{0};
  std::binary_semaphore tests_turn_{0};
  bool has_ended_ = true;
  bool is_switching_off_ = false;
  int idle_polls_ = 0;
  decltype(now) run_until_;
  std::deque<decltype(now)> note_ends_;
  bool is_waiting_for_note_ = false;
};

// The one that exists.
FakePc& Pc();

// Aborts if the program has done what would hang or corrupt a real machine.
void Demand(bool condition, const char* what);

}  // namespace fake
