// Keys as the host names and presses them.
#pragma once

#include <string_view>
#include <vector>

#include "common/key_code.h"
#include "emulator/hidden_display.h"

namespace emulator {

// Plain characters stand for themselves. Other keys are named in braces, with an optional count:
// "{Down 3}{Enter}text{Alt+X}{Ctrl+C}".
std::vector<KeyCode> ParseKeys(std::string_view script);

// kNone if there is none of that name.
KeyCode KeyNamed(std::string_view name);

// Alt with a letter or a digit; kNone for any other character.
KeyCode AltKey(char character);

Chord ChordOf(KeyCode key);

}  // namespace emulator
