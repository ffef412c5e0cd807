/*
 * Begins the program, loads the saved settings into the one ProgramState, reports a failed load,
 * and enters the menu for good.
 */
#include "diagnostics/start_up.h"

#include "common/console.h"
#include "common/program.h"
#include "diagnostics/main_menu.h"
#include "diagnostics/settings.h"

namespace diagnostics {

void StartUp() {
  BeginProgram("DIAGNOST");
  ClearScreen();
  PrintLine("Loading Program Varibles... And Files .....");

  ProgramState state;
  ReportError(ReloadSettings(state.settings, state.launcher));
  MainMenu(state);
}

}  // namespace diagnostics
