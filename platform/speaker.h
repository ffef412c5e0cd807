// A queue of notes that the timer interrupt plays.
#pragma once

#include <cstdint>

namespace platform {

// Lengths are counted in slices of the 18.2 Hz clock tick.
constexpr int kSlicesPerTick = 32;
constexpr int kSlicesPerMinute = 34957;
constexpr int kNoteQueueSize = 128;

struct Note {
  int hertz;   // 0 is a rest
  int slices;  // at least 1
};

// The note that sounds and those behind it.
int PendingNotes();

// Needs PendingNotes() < kNoteQueueSize.
void QueueNote(Note note);

// Ends the note that sounds and drops the rest.
void Silence();

}  // namespace platform
