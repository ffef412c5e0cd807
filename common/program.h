// How a program begins and ends, and how it tells the user of an error.
#pragma once

#include <string_view>

#include "common/console.h"
#include "common/errors.h"

// Takes over the screen and the directory. `module` names the program in an `UntrappedErrorReport`.
void BeginProgram(std::string_view module);

// Leaves DOS a clean screen, with or without the command interpreter's help.
[[noreturn]] void ExitToDos();

// Beeps and shows the error's text for two seconds, in a field of `width` columns.
// A key ends the wait and does nothing else.
void AnnounceError(ErrorNumber error, ScreenPosition where, int width);

[[noreturn]] void UntrappedErrorReport(ErrorNumber error, const void* where);

// Ends the program with "*Break*".
[[noreturn]] void Break();

// Every wait that Ctrl+Break may end calls this.
void ObeyBreakRequest();
