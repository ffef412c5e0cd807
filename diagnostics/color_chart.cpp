/*
 * Shows a grid of color samples and lets the user move a frame over them. Enter stores the framed
 * sample's colors in the settings and shows their numbers; the chart stays open, so the last Enter
 * counts, until Escape leaves it.
 */
#include "diagnostics/color_chart.h"

#include <array>

#include "common/frame_cursor_menu.h"
#include "common/framed_page.h"

namespace diagnostics {
namespace {

constexpr std::array<int8_t, 7> kColorChartBackgrounds = {1, 2, 3, 4, 5, 7, 8};

// One row for each background. The label width must match the three characters of a sample; a step
// of 4 leaves a blank column between them.
constexpr Grid kGrid = {.first_label = {5, 8},
                        .rows = kColorChartBackgrounds.size(),
                        .columns = 16,
                        .column_step = 4,
                        .label_width = 3};

// Cells count from 0 along the rows: cell 100 is in row 6, column 4, so foreground 5 on background
// 8.
TextColor SampleColor(int cell) {
  return {cell % kGrid.columns + 1, kColorChartBackgrounds[cell / kGrid.columns]};
}

void DrawChartFrame() {
  SetColor(kPageColor);
  ClearWindow();
  DrawFrame(22, {3, 19});
  PrintAt({2, 9}, "C  O  L  O  R      S  E  L  E  C  T  I  O  N     C  H  A  R  T");
  PrintAt({20, 9}, "USE THE ARROW KEYS TO SELECT THE COLOR THE HIT THE ENTER KEY!");
}

void ShowChoice(TextColor color, ScreenPosition frame) {
  // Wipes the previous choice, whose numbers may have been longer.
  PrintAt({21, kPageColumn}, kPageColor, Blanks(kPageWidth));
  PrintAt({21, 9}, color, " You have Selected Colors : ", color.foreground, color.background);
  PrintAt({21, 51}, " Location: ", frame.row, frame.column);
}

}  // namespace

void MenuColorChart(ProgramSettings& settings) {
  const auto print_sample = [](int cell) { Print(SampleColor(cell), u" █ "_pc); };
  FrameCursorMenu cursor(kGrid, {4, 7}, print_sample);
  DrawChartFrame();
  // Must follow `DrawChartFrame`, which clears the window.
  cursor.Show();

  for (KeyCode key; (key = cursor.Navigate()) != KeyCode::kEscape;) {
    if (key != KeyCode::kEnter) continue;
    const TextColor color = SampleColor(cursor.Cell());
    settings.menu_foreground = color.foreground;
    settings.menu_background = color.background;
    ShowChoice(color, cursor.FramePosition());
  }
}

}  // namespace diagnostics
