// While the timer is ours it interrupts once a slice, and every 32nd interrupt goes on to the
// BIOS. The rate changes only at such a tick, so no part of one is lost and the clock keeps time.
#include "platform/speaker.h"

#include <array>
#include <atomic>

#include "platform/dos/internal.h"
#include "platform/timer_chip.h"

namespace platform {
namespace {

constexpr int kTimerInterrupt = 0x08;
constexpr int kCountsPerTick = 0x10000;

FarPointer previous_handler;
volatile bool wants_slices;
volatile bool counts_slices;
int slices_to_tick;

// The program advances `queued`, the interrupt `played`; both only grow.
std::array<Note, kNoteQueueSize> notes;
volatile unsigned queued;
volatile unsigned played;
int slices_sounded;

void Sound(int hertz) {
  constexpr int kOn = kSpeakerGateBit | kSpeakerDataBit;
  if (hertz != 0) LoadTimer(kSpeakerChannelPort, TimerMode::kSquareWave, kTimerHertz / hertz);
  OutPort(kSpeakerPort, (InPort(kSpeakerPort) & ~kOn) | (hertz != 0 ? kOn : 0));
}

void PlaySlice() {
  if (played == queued) return;
  if (slices_sounded == notes[played % kNoteQueueSize].slices) {
    slices_sounded = 0;
    played = played + 1;
    if (played == queued) return Sound(0);
  }
  if (slices_sounded++ == 0) Sound(notes[played % kNoteQueueSize].hertz);
}

void ChangeRateAtNextTick(bool slices) {
  wants_slices = slices;
  while (counts_slices != slices) EnableInterrupts();
}

void TakeTimer() {
  ChainTimerTo(GetVector(kTimerInterrupt));
  previous_handler = HookVector(kTimerInterrupt, TimerHandler);
  ChangeRateAtNextTick(true);
}

}  // namespace

// True if this interrupt is a clock tick, which the next handler must have and acknowledge.
extern "C" bool OnTimerInterrupt() {
  PlaySlice();
  if (counts_slices && --slices_to_tick > 0) {
    constexpr int kInterruptControllerPort = 0x20;
    constexpr int kEndOfInterrupt = 0x20;
    OutPort(kInterruptControllerPort, kEndOfInterrupt);
    return false;
  }
  slices_to_tick = kSlicesPerTick;
  if (counts_slices != wants_slices) {
    counts_slices = wants_slices;
    LoadTimer(kClockChannelPort, TimerMode::kSquareWave,
              counts_slices ? kCountsPerTick / kSlicesPerTick : kCountsPerTick);
  }
  return true;
}

int PendingNotes() { return static_cast<int>(queued - played); }

void QueueNote(Note note) {
  if (!counts_slices) TakeTimer();
  notes[queued % kNoteQueueSize] = note;
  std::atomic_signal_fence(std::memory_order_release);
  queued = queued + 1;
}

void Silence() {
  DisableInterrupts();
  if (played != queued) Sound(0);
  played = queued;
  slices_sounded = 0;
  EnableInterrupts();
}

void GiveBackTimer() {
  if (!counts_slices) return;
  Silence();
  ChangeRateAtNextTick(false);
  SetVector(kTimerInterrupt, previous_handler);
}

}  // namespace platform
