// What the program keeps from one run to the next: prog.dat and MENU.DAT.
#pragma once

#include <array>
#include <cstdint>

#include "common/errors.h"
#include "common/text.h"

namespace diagnostics {

// Both records have their members in the order of their files.
struct ProgramSettings {
  // The benchmark's inputs; 0 until they are set.
  float cpu_multiplier = 0;
  float cpu_time_divider = 0;
  float graph_divider = 0;

  int16_t menu_foreground = 14;
  int16_t menu_background = 1;
};

struct LauncherMenu {
  // The slots come first; the last three cells are the launcher's own functions.
  static constexpr int kSlots = 18;
  static constexpr int kCells = 21;
  using CellTexts = std::array<Text, kCells>;

  CellTexts slot_names;
  CellTexts slot_commands;  // those of the function cells are kept, and never run
  Text title{" Kestrel Amber Networks, Systems, Upgrades, Service: 555-0147, 7 Days a Week"};
};

// Reads both files, over the launcher's default names and commands. A missing file is created and
// a damaged prog.dat rewritten. Returns the error, if a file could not be read at all.
ErrorNumber ReloadSettings(ProgramSettings& settings, LauncherMenu& launcher);

void WriteProgramSettings(const ProgramSettings& settings);
void ClearProgramSettings();
void WriteLauncherMenu(const LauncherMenu& launcher);

}  // namespace diagnostics
