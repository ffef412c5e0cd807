// What the cost calculator's menus lead to.
#pragma once

#include "diagnostics/tools/estimate.h"

namespace diagnostics {

void CalculatorInfoScreen();

// Shows the markup and the tax rate, and lets the user change them. False if left with Esc.
bool CalculatorConfigScreen(Estimate& estimate);

// Prints the values of one menu, and the totals of both.
void EstimatePrintout(const Estimate& estimate, CalculatorMenu menu);

}  // namespace diagnostics
