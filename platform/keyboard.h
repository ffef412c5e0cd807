// The BIOS keyboard buffer.
#pragma once

#include <cstdint>

namespace platform {

bool IsKeyWaiting();

// The scan code in the high byte, the character in the low one. A key must be waiting.
uint16_t TakeKeyWord();

// Takes any Ctrl+C off the front of the buffer, which is where DOS looks. True if there was one.
bool TakeControlC();

// True from the moment Ctrl+Break is pressed.
bool IsBreakRequested();

}  // namespace platform
