/*
 * Hands control to the diagnostics start-up, which does not return.
 */
#include "diagnostics/start_up.h"
#include "platform/process.h"

void ProgramMain() { diagnostics::StartUp(); }
