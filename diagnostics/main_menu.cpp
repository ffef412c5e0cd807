/*
 * Runs the main menu as an endless cycle: draw the panels and the grid of labels, let the user
 * move the cursor, run the chosen function, and start over. A table ties each cell to its label
 * and function, so dispatch is an index into that table. One ProgramState is passed by reference
 * through the whole cycle, and functions that need settings, launcher or random numbers take them
 * from it. An error that escapes a function ends that pass, is announced, and the menu is drawn
 * again.
 */
#include "diagnostics/main_menu.h"

#include <array>

#include "common/frame_cursor_menu.h"
#include "common/framed_page.h"
#include "common/program.h"
#include "common/shell.h"
#include "common/sound.h"
#include "diagnostics/color_chart.h"
#include "diagnostics/panels.h"
#include "diagnostics/sysinfo/screens.h"
#include "diagnostics/tools/tools.h"

namespace diagnostics {
namespace {

constexpr PanelTexts kPanelTexts = {
    " Version 2.0         Kestrel Amber Networks Diagnostics        200+ Functions ",
    kOpeningHours,
    "  F1:INFORMATION        Use the arrow keys and enter..            ESC:EXIT    ",
};

constexpr HelpPage kMainMenuInfoScreen = {
    .title = "     Kestrel   Amber   Network's   Diagnostics   Program   Information",
    .lines = R"(
   This program with over 150 system checks will make it easy for you to
 determine if your computer needs service, There's over 100 System hardware
 checks so you know what your getting in your hardware system. A Color bar
 section for setting up your monitors color and focus, and for checking for
 any adjustment needs, a screen saver, small note taker, programable calender
 digital clock, 20+ function programable program launcher, A CPU Burn-in
 tester, Keyboard Tester, and a CPU System Upgrade Calculator for future
 upgrade cost calculations, A sound generator, and a dos command shell menu
 with over 90 commands, just to name a few.  Almost all the menu's can be
 operated with just the arrow keys and the enter key.
)",
    .bottom_row = 22,
};

// The second and third strings set no tempo or note length of their own, so all three go through
// one player, in this order.
void SoundCheck() {
  PrintAt({23, 4}, "Sound Playing...");
  MusicPlayer player;
  player.Play("MNT150L16O4E.D+.E.D+.E.<B.>D.C.<A.<E.A.>C.E.A.B.<E.G+.");
  player.Play(">E.G+.B.>C.O2E.A.>E.>E.D+.E.D+.E.<B.>D.C.<A.<E.A.>C.E.");
  player.Play("A.B.<E.G+.>D.>C.<B.A.<E.A.P32O4E.D+.E.D+.E.<B.>D.C.<A.");
}

void DatabaseLaunch() {
  ClearScreen();
  SetColor(kPageColor);
  ShellCommand("recbook");
}

void DosShellEntry() {
  ShellCommand("cls");
  PrintLine("Type <Exit> (Without Brackets) to Return To Main Menu ....");
  ShellCommand("");
}

// The order matters: the new colours must be in the file before the reload, which reads the
// settings back over the state. The reload also replaces a colour pair that is not valid with the
// defaults, and reads the launcher's texts afresh.
void ChangeMenuColor(ProgramState& state) {
  MenuColorChart(state.settings);
  WriteProgramSettings(state.settings);
  ReportError(ReloadSettings(state.settings, state.launcher));
}

// The trap's result is dropped on purpose: a failure to clear the screen must not keep the program
// from ending.
[[noreturn]] void ExitEntry() {
  ErrorTrap([] { ShellCommand("cls"); });
  ExitToDos();
}

struct Cell {
  std::string_view label;
  void (*run)(ProgramState&);
};

// Gives a function without parameters the signature that Cell::run needs. The function is a
// template argument, so each one gets its own plain function to point to.
template <void (*Function)()>
void Stateless(ProgramState& /*state*/) {
  Function();
}

constexpr Grid kGrid = {.first_label = {7, 4}, .rows = 7, .columns = 3};

// The order is that of the grid's cell numbers, 7 rows by 3 columns making 21 entries. A change to
// the grid needs a matching change here, since an array entry left out would have a null function.
constexpr std::array<Cell, kGrid.CellCount()> kCells = {{
    {"Hardware Specifications", Stateless<ComputerScreen>},
    {" Memory Specifications ", Stateless<MemoryScreen>},
    {" Video  Specifications ", Stateless<VideoScreen>},
    {" HardDrive Information ", Stateless<DrivesScreen>},
    {"  Dos System Versions  ", Stateless<DosScreen>},
    {"  Network Information  ", Stateless<NetworkScreen>},
    {" Digital Chiming Clock ", Stateless<ChimingClock>},
    {" Programable  Calender ", Stateless<Calendar>},
    {" Programable Benchmark ", [](ProgramState& state) { CpuBenchmark(state.settings); }},
    {" Cpu  Burn-in  Testing ", [](ProgramState& state) { BurnInTest(state.random); }},
    {" System/Upgrade  Costs ", Stateless<UpgradeCostCalculator>},
    {" KeyBoard  Light  Test ", Stateless<KeyboardLightTest>},
    {" Screen Saver Graphics ", [](ProgramState& state) { ScreenSaverMenu(state.random); }},
    {" Sound  System  Checks ", Stateless<SoundCheck>},
    {" Monitor Color Adjusts ", [](ProgramState& state) { ColorBarGenerator(state.random); }},
    {" Programable  Database ", Stateless<DatabaseLaunch>},
    {" Easy Dos Command Menu ", Stateless<DosCommandMenu>},
    {" Shell To System Dos.  ", Stateless<DosShellEntry>},
    {" PROGRAMABLE  LAUNCHER ", [](ProgramState& state) { Launcher(state.launcher); }},
    {" Change   Menu   Color ", ChangeMenuColor},
    {" EXIT  TO  DOS  SYSTEM ", Stateless<ExitEntry>},
}};

// Draws the menu, and runs the one function that the user chooses.
void ChooseAndRun(ProgramState& state) {
  // Read anew on each pass, so a colour changed from the menu shows as soon as the menu is drawn
  // again.
  const TextColor color{state.settings.menu_foreground, state.settings.menu_background};
  const auto print_label = [&](int cell) {
    Print(TextColor{color.foreground, 7}, kCells[cell].label);
  };
  FrameCursorMenu cursor(kGrid, color, print_label);
  DrawPanels(kPanelTexts, color);
  cursor.Show();

  for (;;) {
    // Keys without a case go round the loop and back to the cursor. F1 and Enter return instead,
    // because what they run overwrites the screen and the caller must draw the menu again. The
    // Escape case needs no break, as ExitEntry does not return.
    switch (cursor.Navigate()) {
      case KeyCode::kF1: return ShowHelpPage(kMainMenuInfoScreen);
      case KeyCode::kEscape: ExitEntry();
      case KeyCode::kEnter:
        if (!IsChoiceWithdrawn()) kCells[cursor.Cell()].run(state);
        return;
      default: break;
    }
  }
}

}  // namespace

void MainMenu(ProgramState& state) {
  for (;;) ReportError(ErrorTrap([&] { ChooseAndRun(state); }));
}

void ReportError(ErrorNumber error) {
  if (!Failed(error)) return;
  // The function that failed may have left the screen in another mode, so text mode is set before
  // the message is placed by row and column.
  SetScreenMode(VideoMode::kText80);
  AnnounceError(error, {12, 27}, 28);
}

}  // namespace diagnostics
