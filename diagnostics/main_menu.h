#pragma once

#include "common/errors.h"
#include "common/random.h"
#include "diagnostics/settings.h"

namespace diagnostics {

// All that outlasts the call of a function.
struct ProgramState {
  ProgramSettings settings;
  LauncherMenu launcher;
  RandomSequence random;
};

// The program's only dispatcher, and the trap of every error that a function does not expect.
[[noreturn]] void MainMenu(ProgramState& state);

// Tells the user of `error`, if it is one, in whatever mode the screen was left.
void ReportError(ErrorNumber error);

}  // namespace diagnostics
