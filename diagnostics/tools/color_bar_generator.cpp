/*
 * Runs a menu of 21 cells that leads to colour bar scans, test pictures and a few settings.
 * ColorBarGenerator keeps one ColorBars for the whole visit and hands it to the function of the
 * chosen cell, so a bar position or scan rate set in one cell holds for the scans chosen later.
 * After each choice the loop builds the menu and draws the page again.
 */
#include <array>

#include "common/clock.h"
#include "common/frame_cursor_menu.h"
#include "common/framed_page.h"
#include "common/keyboard.h"
#include "diagnostics/tools/choice_page.h"
#include "diagnostics/tools/test_pictures.h"
#include "diagnostics/tools/tools.h"

namespace diagnostics {
namespace {

constexpr HelpPage kColorBarHelpPage = {
    .title = "",
    .lines = R"(
  This program is for setting color intensity, Contrast, Picture tube Choke
 magnetic ring adjustments, color gain transistor drive levels, pin cushion
 drive levels, checking for picture tube deguassing needs, and assorted color
 alignment and intensity levels. Most menu option color changes can be made
 with the Up/Down Arrow Keys. It may be run with Dos 3.1 or later and will
 work with any TV rf converter for channels 3/4 on any computer with an
 analog video output card, or serial or parallel video converter. An RGB to
 composite or analog video output device will work as well. VGA to Analog
 converters also work well.
)",
    .bottom_row = 23,
};

constexpr int kStatusRow = 21;

// Changes the shared factor in place at each key, so Esc leaves with the last value and undoes
// nothing. At either end of the range the clamp makes a further step do nothing.
void SetScanRate(ColorBars& bars) {
  for (;;) {
    PrintAt({kStatusRow, 40}, TextColor{4, 3}, " Scan Speed Factor: ", bars.scan_speed_factor, ' ');
    PrintAt({kStatusRow, 64}, "ESC to Ext    ");
    const KeyCode key = AwaitKey();
    if (key == KeyCode::kEscape) return;
    bars.scan_speed_factor =
        std::clamp(bars.scan_speed_factor + VerticalStep(key), 0, ColorBars::kFastestScan);
  }
}

// The setters return at once, and the menu's redraw then shows the new position on the status row.
void SetVertical(ColorBars& bars) { bars.orientation = BarOrientation::kVertical; }
void SetHorizontal(ColorBars& bars) { bars.orientation = BarOrientation::kHorizontal; }
// Takes the bars just to fit the function pointer in Cell.
void ShowHelp(ColorBars& /*bars*/) { ShowHelpPage(kColorBarHelpPage); }
void DoNothing(ColorBars& /*bars*/) {}

// The defaults make an unused cell: {} shows dashes and does nothing when chosen, so the caller
// needs no null test.
struct Cell {
  const char* label = " --------------------- ";
  void (*run)(ColorBars&) = DoNothing;
};

// Indexed by the menu's cell number, with a size tied to the grid. Cell 18, counted from 0, sets
// just its function: it shows dashes like the unused cells but opens the help page.
constexpr std::array<Cell, kChoiceGrid.CellCount()> kCells = {{
    {" Manual Color Bar Scan ", ManualScan},
    {" Auto Color Bar Scan   ", AutomaticScan},
    {" Random Color Bar Scan ", RandomScan},
    {" Set Bar Position Vert ", SetVertical},
    {" Set Bar Position Horz ", SetHorizontal},
    {" Set  Auto  Scan  Rate ", SetScanRate},
    {" Show 240 Colors Used  ", AllColors},
    {" Color Grid: Color Adj ", ColorGrid},
    {" Rainbow Colors: ROYGB ", RainbowBars},
    {" Primary Color Gun Adj ", PrimaryBars},
    {" Full Screen Color Scn ", FullScreenColorScan},
    {" CGA Video Color Scans ", TextModeScan},
    {" F. S. Primary Gun Adj ", FullScreenPrimaries},
    {" Bright White Adjusts  ", WhiteScreen},
    {" Black  Screen  Checks ", BlackScreen},
    {},
    {},
    {},
    {.run = ShowHelp},
    {},
    {},
}};

void DrawMenu(const ColorBars& bars, std::string_view in_use) {
  // Sets the mode at each redraw, so the page does not depend on the one a test picture ran in.
  SetScreenMode(VideoMode::kText80);
  DrawChoicePage({3, 1});
  PrintAt({2, 3}, "Color Bar Generator for Servicing Picture Tube Color Gun Alignment. Ver. 2.0");
  PrintAt({kStatusRow, 5}, "Position Setting:");
  PrintAt({kStatusRow, 25}, TextColor{14, 1},
          bars.orientation == BarOrientation::kVertical ? "Vertical  " : "Horizontal");
  PrintAt({kStatusRow, 50}, "In Use: ", in_use);
}

}  // namespace

void ColorBarGenerator(RandomSequence& random) {
  const auto print_label = [](int cell) { Print(kPageColor, kCells[cell].label); };
  // Taken once, so "In Use" keeps showing when the generator was started.
  const ShortText in_use = Join(TimeText(), "  ", DateText());
  ColorBars bars = {.random = random};
  for (;;) {
    FrameCursorMenu cursor(kChoiceGrid, {4, 1}, print_label);
    DrawMenu(bars, in_use);
    // Must follow DrawMenu, which clears the screen and would erase the cell labels.
    cursor.Show();
    if (!cursor.Choose()) return;
    // A withdrawn choice runs nothing, and the loop goes back to a fresh menu.
    if (!IsChoiceWithdrawn()) kCells[cursor.Cell()].run(bars);
  }
}

}  // namespace diagnostics
