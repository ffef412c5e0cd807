#include "platform/keyboard.h"

#include "platform/dos/internal.h"

namespace platform {

volatile bool break_requested;

namespace {

// Only the functions from 10h on deliver F11 and F12, and an old BIOS does not have them.
Registers CallKeyboard(int function) {
  const bool enhanced = (Peek<uint8_t>(Far(kBiosData, 0x96)) & 0x10) != 0;
  return CallInterrupt(kKeyboardBios, {.ax = Word(enhanced ? 0x10 + function : function, 0)});
}

}  // namespace

bool IsKeyWaiting() { return !CallKeyboard(0x01).Zero(); }

uint16_t TakeKeyWord() { return CallKeyboard(0x00).ax; }

bool TakeControlC() {
  constexpr int kControlC = 3;
  constexpr int kLeftByControlBreak = 0;  // DOS looks past it
  for (bool found = false;; TakeKeyWord()) {
    const Registers next = CallKeyboard(0x01);
    if (next.Zero() || (Low(next.ax) != kControlC && next.ax != kLeftByControlBreak)) return found;
    found |= Low(next.ax) == kControlC;
  }
}

bool IsBreakRequested() { return break_requested; }

}  // namespace platform
