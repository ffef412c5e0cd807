#pragma once

#include <cstdint>
#include <initializer_list>

#include "common/key_code.h"

// kNone if no key is waiting.
KeyCode PollKey();

// Polls until a key comes. As in every poll, a Ctrl+Break is only noted for later.
KeyCode AwaitKey();

// Drops keys until one of `wanted` comes. Letters count in either case, and are given in capitals.
KeyCode AwaitOneOf(std::initializer_list<KeyCode> wanted);

// Waits for a key; Ctrl+Break ends the program at once.
KeyCode ReadKey();

void DiscardKeys();

// Both bytes of the code are turned to capitals.
KeyCode ToCapital(KeyCode key);

// Up and Down step by one, Left and Right by ten, wrapping at the ends of 16 bits.
// Other keys leave the number as it is.
int16_t StepWithArrows(int16_t number, KeyCode key);

// Up and Down alone: -1, +1 or else 0.
int VerticalStep(KeyCode key);

// A number that has left its range goes to the other end, however far it has left it.
constexpr int WrapAround(int number, int first, int last) {
  return number < first ? last : number > last ? first : number;
}
