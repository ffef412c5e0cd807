// Typed input at the cursor, in the colour in force, ended by Enter and a line end.
//
// Left, Right, Home and End move; Backspace and Del delete; Ins switches between inserting and
// overwriting; Esc empties the line; Ctrl+C and Ctrl+Break end the program.
//
// An input has a place: `width` columns from the cursor on, its prompt included. That is blanked
// first, and afterwards shows as much as fits of the line that was accepted. The rest of the screen
// is then as it was, however far the typing has run or scrolled.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/text.h"

// A text file has no way to store a double quote, so lines meant for one refuse it.
enum class Quotes : bool { kAllowed, kRefused };

// The line as it was typed.
Text WholeLineInput(int width, std::string_view prompt, Quotes quotes = Quotes::kAllowed);

// These take one item, and answer anything else with "Redo from start". A text loses the blanks
// around it, and may hold a comma only between double quotes. An empty line is the number 0.
Text PromptedInput(int width, std::string_view prompt = "? ");
float PromptedNumber(int width, std::string_view prompt = "? ");
int16_t PromptedInteger(int width, std::string_view prompt = "? ");

// Nothing if the user presses Esc on an empty line.
std::optional<Text> PromptedInputOrEscape(int width, std::string_view prompt = "? ");
