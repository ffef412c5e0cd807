/*
 * Runs a program in a thread of its own on a simulated PC, and passes control between it and the
 * test. RunUntilIdle gives the program its turn and blocks; Poll, which the program reaches when
 * it looks for a key, gives the turn back after enough looks in vain. Two semaphores keep the
 * turns strict, so the state they share needs no lock. A program is stopped by a PowerCut thrown
 * out of Poll or Exit, which must pass through it up to the thread's function.
 */
#include "tests/fake_pc/fake_pc.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "common/program.h"
#include "emulator/keys.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/process.h"

namespace fake {
namespace {

using namespace std::chrono;

constexpr int kPollsUntilIdle = 3;
constexpr auto kPollTime = 5ms;

// Pc() follows this without a check, so a FakePc must exist before any platform function is
// called.
FakePc* the_pc = nullptr;

}  // namespace

FakePc& Pc() { return *the_pc; }

void Demand(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "the fake PC demands %s\n", what);
  std::abort();
}

FakePc::FakePc() {
  the_pc = this;
  SetClock(1995y / December / 20, 10h + 20min + 30s);
  BeginProgram("TEST");  // so that a test can also call the services directly
}

FakePc::~FakePc() { SwitchOff(); }

void FakePc::Start(std::function<void()> program) {
  // The old thread has to be joined first, as assigning to a running std::thread ends the process.
  SwitchOff();
  // RunUntilIdle would return at once if this were still true, and the program would never get its
  // first turn.
  has_ended_ = false;
  thread_ = std::thread([this, program = std::move(program)] {
    programs_turn_.acquire();
    try {
      program();
    } catch (const PowerCut&) {
    }
    // Set before the turn goes back, so that the test finds it when it wakes.
    has_ended_ = true;
    tests_turn_.release();
  });
  RunUntilIdle();
}

// A program asleep in Poll wakes up, sees the flag and unwinds, which lets the join finish. If it
// has already ended, only the join and the clearing are left.
void FakePc::SwitchOff() {
  is_switching_off_ = true;
  RunUntilIdle();
  is_switching_off_ = false;
  if (thread_.joinable()) thread_.join();
  disk.CloseAll();
  key_words.clear();
  note_ends_.clear();
  is_break_requested = false;
}

void FakePc::RunUntilIdle() {
  if (has_ended_) return;
  idle_polls_ = 0;
  programs_turn_.release();
  tests_turn_.acquire();
}

bool FakePc::Poll() {
  is_waiting_for_note_ = false;
  if (!key_words.empty()) {
    idle_polls_ = 0;
    return true;
  }
  now += kPollTime;
  // Idle means the third look in a row without a key, and not before the time set by Pass is over.
  // After the program has ended, a test may call this directly; handing over the turn would then
  // block for good.
  if (++idle_polls_ < kPollsUntilIdle || now < run_until_ || has_ended_) return false;
  stack_at_last_poll = __builtin_frame_address(0);
  tests_turn_.release();
  programs_turn_.acquire();
  if (is_switching_off_) throw PowerCut{};
  // The test may have pressed keys during its turn.
  return !key_words.empty();
}

void FakePc::Press(const std::vector<KeyCode>& keys) {
  for (const KeyCode key : keys) key_words.push_back(static_cast<uint16_t>(key));
  RunUntilIdle();
}

void FakePc::Type(std::string_view script) {
  for (const KeyCode key : emulator::ParseKeys(script)) Press({key});
}

void FakePc::TypeAhead(std::string_view script) { Press(emulator::ParseKeys(script)); }

// The clock moves in steps of a poll, so it can overshoot: 12 ms spent only on polling become 15.
// Once the program has ended, no time passes.
void FakePc::Pass(microseconds time) {
  run_until_ = now + time;
  RunUntilIdle();
  run_until_ = now;
}

void FakePc::SetClock(year_month_day date, microseconds time_of_day) {
  now = sys_days(date) + time_of_day;
  // Moving the clock back would otherwise leave the program running until a time on the old clock.
  run_until_ = decltype(now)::min();
  note_ends_.clear();
}

// Whoever asks twice in a row is waiting, and is spared the wait.
int FakePc::PendingNotes() {
  // The first call only sets the mark. A second one, with no Poll or QueueNote between, jumps to
  // the end of the note now sounding.
  if (std::exchange(is_waiting_for_note_, true) && !note_ends_.empty()) {
    now = std::max(now, note_ends_.front());
  }
  while (!note_ends_.empty() && note_ends_.front() <= now) note_ends_.pop_front();
  return static_cast<int>(note_ends_.size());
}

void FakePc::QueueNote(platform::Note note) {
  Demand(note_ends_.size() < platform::kNoteQueueSize && note.slices > 0, "a note that fits");
  is_waiting_for_note_ = false;
  notes.push_back(note);
  // A note starts when the last one in the queue ends, or now if there is none.
  const auto start = note_ends_.empty() ? now : std::max(now, note_ends_.back());
  note_ends_.push_back(start + microseconds(1min) * note.slices / platform::kSlicesPerMinute);
}

std::vector<int> FakePc::Pitches() const {
  std::vector<int> pitches;
  for (const platform::Note& note : notes) {
    if (note.hertz != 0) pitches.push_back(note.hertz);
  }
  return pitches;
}

emulator::TextScreen FakePc::Screen() const {
  emulator::TextScreen screen = {.columns = platform::TextColumns(display.mode)};
  // Only the glyphs are copied; colors are read through AttributeAt.
  for (size_t i = 0; i < display.cells.size(); ++i) screen.cells[i].glyph = display.cells[i].glyph;
  return screen;
}

std::string FakePc::Read(int row, int column, int length) const {
  return Screen().Read(row, column, length);
}

int FakePc::AttributeAt(int row, int column) const {
  // Rows and columns count from 1: row 2, column 5 of 80 is cell 84.
  return display.cells.at((row - 1) * platform::TextColumns(display.mode) + column - 1).attribute;
}

}  // namespace fake

namespace platform {

using fake::Pc;

bool IsKeyWaiting() { return Pc().Poll(); }
bool IsBreakRequested() { return Pc().is_break_requested; }

uint16_t TakeKeyWord() {
  const uint16_t word = Pc().key_words.at(0);
  // The key leaves the queue before on_key_taken hears of it, so the callback sees only what is
  // still waiting.
  Pc().key_words.pop_front();
  Pc().on_key_taken(word);
  return word;
}

bool TakeControlC() {
  bool found = false;
  // Takes the unbroken run of Ctrl+C at the front, whose low byte is 3, and stops at the first
  // other key.
  for (; !Pc().key_words.empty() && Low(Pc().key_words.front()) == 3; TakeKeyWord()) found = true;
  return found;
}

int PendingNotes() { return Pc().PendingNotes(); }
void QueueNote(Note note) { Pc().QueueNote(note); }
void Silence() { Pc().Silence(); }

Date DosDate() {
  const std::chrono::year_month_day date(Pc().Day());
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

int HundredthsSinceMidnight() {
  // 10:20:30 gives 3,723,000. With stuck_day set, the count runs on past midnight.
  return static_cast<int>((Pc().now - Pc().Day()) / std::chrono::milliseconds(10));
}

uint8_t SendToPrinter(char byte) {
  constexpr uint8_t kAnyFault = kPrinterTimedOut | kPrinterFault | kPrinterOutOfPaper;
  // Any fault bit keeps the byte off the paper; the caller learns of it from the status.
  if ((Pc().printer_status & kAnyFault) == 0) Pc().printed += byte;
  return Pc().printer_status;
}

std::optional<std::string_view> ReadEnvironment(std::string_view name, std::span<char> /*buffer*/) {
  if (name != "COMSPEC") return std::nullopt;
  // The view points into the PC's own string, so the buffer is not needed. An unset comspec counts
  // as a missing variable.
  return Pc().comspec;
}

DosError RunChild(const char* path, std::string_view arguments) {
  constexpr std::string_view kDelete = "/C del ";
  fake::Demand(arguments.size() <= kMaxArguments, "arguments that fit");
  // A child that fails to start is neither recorded nor announced.
  if (Pc().child_error != DosError::kNone) return Pc().child_error;
  Pc().children.push_back(path + (' ' + std::string(arguments)));
  // Goes through the fake disk, so it counts as a call there and can meet a fault; its result is
  // dropped.
  if (arguments.starts_with(kDelete)) Delete(std::string(arguments.substr(kDelete.size())).c_str());
  Pc().on_child();
  return DosError::kNone;
}

// Unwinds to the thread's function, which takes it as the end of the program.
void Exit() { throw fake::PowerCut{}; }
bool IsConsoleRedirected() { return Pc().is_console_redirected; }
int LargestFreeBlockBytes() { return Pc().free_bytes; }

}  // namespace platform
