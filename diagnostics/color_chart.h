#pragma once

#include "diagnostics/settings.h"

namespace diagnostics {

// Lets the user choose the menu's colours, until Esc.
void MenuColorChart(ProgramSettings& settings);

}  // namespace diagnostics
