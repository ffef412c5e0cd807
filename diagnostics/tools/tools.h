// The main menu's tools. Each starts afresh, and returns in the 80-column text mode.
#pragma once

#include "common/random.h"
#include "diagnostics/settings.h"

namespace diagnostics {

void BurnInTest(RandomSequence& random);
void Calendar();
void ChimingClock();
void ColorBarGenerator(RandomSequence& random);
void CpuBenchmark(ProgramSettings& settings);
void DosCommandMenu();
void KeyboardLightTest();
void Launcher(LauncherMenu& launcher);
void ScreenSaverMenu(RandomSequence& random);
void UpgradeCostCalculator();

}  // namespace diagnostics
