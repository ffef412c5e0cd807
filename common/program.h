// How a program begins and ends, and how it tells the user of an error.
#pragma once

#include <string_view>

#include "common/console.h"
#include "common/errors.h"

// Takes over the screen and the directory. `module` names the program in an `UntrappedErrorReport`.
void BeginProgram(std::string_view module);

// Leaves DOS a clean screen, with or without the command interpreter's help.
[[noreturn]] void ExitToDos();

// Beeps, and leaves the user two seconds to read of an error. Only a key pressed from now on ends
// the wait, and it does nothing else.
void HoldErrorMessage(int beeps);

// Shows the error's text in a field of `width` columns, and holds it with one beep.
void AnnounceError(ErrorNumber error, ScreenPosition where, int width);

[[noreturn]] void UntrappedErrorReport(ErrorNumber error, const void* where);

// Ends the program with "*Break*".
[[noreturn]] void Break();

// Every wait that Ctrl+Break may end calls this.
void ObeyBreakRequest();

// Before a step that cannot be undone, a Ctrl+C that is waiting to be read counts too.
void ObeyBreakOrControlC();
