// The speaker: beeps, tones and tunes.
#pragma once

#include <string_view>

// Waits for the sounds before it, and returns as soon as its own has started. A duration of 0
// stops the speaker; one below 0, or of 65536 ticks or more, is "Illegal function call".
void Tone(int hertz, float ticks);

void Beep();
void StopSound();

// Plays `MusicString`s. Tempo, length, octave and style carry over from one to the next.
//
//   A to G   a note; then # or + or -, a length and dots, all optional
//   N n      note n of 84; 0 is a rest         P n      a pause of length n
//   O n < >  the octave, 0 to 6; middle C opens octave 3
//   L n      the length: 4 is a quarter note   T n      quarter notes a minute
//   MN ML MS normal, legato, staccato          MF MB    wait for the end, or go on at once
class MusicPlayer {
 public:
  void Play(std::string_view tune);

 private:
  void Obey(char command);
  void SetStyle(char style);
  void PlayLetter(char letter);
  void PlayNote(int number, int length);

  char TakeCommand();
  bool Take(char c);
  bool NumberFollows();
  int TakeNumber(int least, int most);

  std::string_view rest_;
  int tempo_ = 120;
  int length_ = 4;
  int octave_ = 4;
  int sounded_eighths_ = 7;
  bool in_background_ = false;
};
