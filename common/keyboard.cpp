#include "common/keyboard.h"

#include "common/program.h"
#include "common/text.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

using platform::High;
using platform::Low;
using platform::Word;

KeyCode PollKey() {
  if (!platform::IsKeyWaiting()) return KeyCode::kNone;
  const uint16_t word = platform::TakeKeyWord();
  // The grey keys of an enhanced keyboard say E0h where their twins on the keypad say 0.
  const bool is_extended = Low(word) == 0 || (Low(word) == 0xE0 && High(word) != 0);
  return KeyCode{is_extended ? Word(High(word), 0) : Word(0, word)};
}

KeyCode AwaitKey() {
  for (;;) {
    if (const KeyCode key = PollKey(); key != KeyCode::kNone) return key;
  }
}

KeyCode AwaitOneOf(std::initializer_list<KeyCode> wanted) {
  for (;;) {
    const KeyCode key = AwaitKey();
    for (const KeyCode candidate : wanted) {
      if (candidate == key || (ScanCodeOf(key) == 0 && candidate == ToCapital(key)))
        return candidate;
    }
  }
}

KeyCode ReadKey() {
  for (;;) {
    ObeyBreakRequest();
    if (const KeyCode key = PollKey(); key != KeyCode::kNone) return key;
  }
}

void DiscardKeys() {
  while (platform::IsKeyWaiting()) platform::TakeKeyWord();
}

KeyCode ToCapital(KeyCode key) {
  return KeyCode{Word(ToCapital(ScanCodeOf(key)), ToCapital(CharacterOf(key)))};
}

int16_t StepWithArrows(int16_t number, KeyCode key) {
  const int step = key == KeyCode::kLeft ? -10 : key == KeyCode::kRight ? 10 : VerticalStep(key);
  return static_cast<int16_t>(number + step);
}

int VerticalStep(KeyCode key) { return key == KeyCode::kUp ? -1 : key == KeyCode::kDown ? 1 : 0; }
