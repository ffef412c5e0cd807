/*
 * Plays sounds through the platform's queue of notes; waits for room or for silence obey
 * Ctrl+Break. `MusicPlayer` eats its tune from the front of `rest_`: `Play` takes a command, and
 * `Obey` takes what belongs to it and either changes a setting or queues a note with its gap.
 */
#include "common/sound.h"

#include <array>

#include "common/errors.h"
#include "common/number_form.h"
#include "common/program.h"
#include "common/text.h"
#include "platform/speaker.h"

namespace {

using platform::kSlicesPerTick;

constexpr int kSemitones = 12;
constexpr int kTopOctave = 6;
constexpr int kHighestNote = (kTopOctave + 1) * kSemitones;
constexpr int kShortestLength = 64;

constexpr std::array<int16_t, kSemitones> kTopOctaveHertz = {2093, 2217, 2349, 2489, 2637, 2794,
                                                             2960, 3136, 3322, 3520, 3729, 3951};

// Looks for a break at least once, even if there is nothing to wait for.
void WaitUntilPending(int most_notes) {
  do {
    ObeyBreakRequest();
  } while (platform::PendingNotes() > most_notes);
}

void Queue(int hertz, int slices) {
  // Legato leaves a gap of no length, which must not take up a place in the queue.
  if (slices == 0) return;
  WaitUntilPending(platform::kNoteQueueSize - 1);
  platform::QueueNote({hertz, slices});
}

// Notes count from 1.
int HertzOf(int note) {
  // Halves the top octave's pitch once for each octave below it, doubled so that the last step can
  // round. Note 37, middle C: 4186 >> 3 is 523, and (523 + 1) / 2 is 262.
  const int doubled = 2 * kTopOctaveHertz[(note - 1) % kSemitones];
  return ((doubled >> (kTopOctave - (note - 1) / kSemitones)) + 1) / 2;
}

}  // namespace

void Tone(int hertz, float ticks) {
  if (ticks < 0 || ticks >= 65536) Raise(ErrorNumber::kIllegalFunctionCall);
  if (ticks == 0) return StopSound();
  WaitUntilPending(0);
  // At least one slice, or `Queue` would drop a very short tone.
  Queue(hertz, std::max(IntegerRounding(ticks * kSlicesPerTick), 1));
}

void Beep() {
  Queue(800, 4 * kSlicesPerTick);
  Queue(0, kSlicesPerTick);  // keeps two beeps apart
}

void StopSound() { platform::Silence(); }

void MusicPlayer::Play(std::string_view tune) {
  rest_ = tune;
  while (const char command = TakeCommand()) Obey(command);
  // In the background, `Play` returns as soon as the last note is in the queue.
  if (!in_background_) WaitUntilPending(0);
}

void MusicPlayer::Obey(char command) {
  switch (command) {
    case 'T': tempo_ = TakeNumber(32, 255); break;
    case 'L': length_ = TakeNumber(1, kShortestLength); break;
    case 'O': octave_ = TakeNumber(0, kTopOctave); break;
    case '<': octave_ = std::max(octave_ - 1, 0); break;
    case '>': octave_ = std::min(octave_ + 1, kTopOctave); break;
    case 'M': SetStyle(TakeCommand()); break;
    case 'N': PlayNote(TakeNumber(0, kHighestNote), length_); break;
    case 'P': PlayNote(0, TakeNumber(1, kShortestLength)); break;
    default: PlayLetter(command);
  }
}

void MusicPlayer::SetStyle(char style) {
  switch (style) {
    case 'F': in_background_ = false; break;
    case 'B': in_background_ = true; break;
    case 'L': sounded_eighths_ = 8; break;
    case 'N': sounded_eighths_ = 7; break;
    case 'S': sounded_eighths_ = 6; break;
    default: Raise(ErrorNumber::kIllegalFunctionCall);
  }
}

void MusicPlayer::PlayLetter(char letter) {
  // The position in the string is the semitone: C is 0, E is 4, F is 5, B is 11. The blanks hold
  // the places of the black keys and are never looked up, since `TakeCommand` skips blanks.
  const size_t semitone = std::string_view("C D EF G A B").find(letter);
  if (semitone == std::string_view::npos) Raise(ErrorNumber::kIllegalFunctionCall);
  const int accidental = Take('#') || Take('+') ? 1 : Take('-') ? -1 : 0;
  const int note = octave_ * kSemitones + static_cast<int>(semitone) + accidental + 1;
  // C flat in octave 0 would be 0, a rest, and B sharp in octave 6 would be 85, beyond the last
  // note.
  PlayNote(std::clamp(note, 1, kHighestNote),
           NumberFollows() ? TakeNumber(1, kShortestLength) : length_);
}

void MusicPlayer::PlayNote(int number, int length) {
  int slices = 4 * platform::kSlicesPerMinute / (tempo_ * length);
  // Each dot adds half of what was added before: 80 slices become 120 with one dot and 140 with
  // two.
  for (int added = slices / 2; Take('.'); added /= 2) slices += added;
  // The rest of the length is silence: of 80 slices, the normal style sounds 70. A rest sounds
  // none, which also keeps 0 away from `HertzOf`.
  const int sounded = number == 0 ? 0 : slices * sounded_eighths_ / 8;
  if (sounded > 0) Queue(HertzOf(number), sounded);
  Queue(0, slices - sounded);
}

// 0 at the end of the tune.
char MusicPlayer::TakeCommand() {
  while (Take(' ') || Take('\t')) {
  }
  if (rest_.empty()) return 0;
  const char command = ToCapital(rest_.front());
  rest_.remove_prefix(1);
  return command;
}

bool MusicPlayer::Take(char c) { return Skip(rest_, c); }

bool MusicPlayer::NumberFollows() { return !rest_.empty() && IsDigit(rest_.front()); }

int MusicPlayer::TakeNumber(int least, int most) {
  // A missing number becomes -1, which is below every `least` and so raises the error.
  const int number = NumberFollows() ? TakeDigits(rest_) : -1;
  if (number < least || number > most) Raise(ErrorNumber::kIllegalFunctionCall);
  return number;
}
