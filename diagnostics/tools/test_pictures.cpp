/*
 * Shows color bars, grids and plain screens, and steps through the palette by hand, by itself or
 * from random starts. The hand-stepped pictures share StepByHand, which draws before it waits for
 * a key. The automatic ones draw, count out a pause and then poll the keyboard: Esc holds the
 * picture, after which Enter resumes and a second Esc leaves. ColorBars carries the orientation,
 * the speed and the last full-screen color from one picture to the next.
 */
#include "diagnostics/tools/test_pictures.h"

#include <initializer_list>

#include "common/console.h"
#include "common/function_ref.h"
#include "common/keyboard.h"
#include "common/shapes.h"

namespace diagnostics {
namespace {

enum PaletteIndex : uint8_t {
  kBlack = 0,
  kBrightYellow = 14,
  kWhite = 15,
  kBlue = 32,
  kCrimson = 39,
  kRed = 40,
  kOrange = 41,
  kYellow = 44,
  kGreen = 48,
  kViolet = 108,
};

// A picture of bars uses five colors from its base on, so stepping by hand reaches 247 + 4 = 251
// at most.
constexpr int kLastBaseColor = 247;
constexpr int kBarsPerPicture = 5;
constexpr Point kFarCorner = {319, 199};
constexpr char kBlock = u'█'_pc;

void StartPicture() { SetScreenMode(VideoMode::kGraphics320x200); }

void FillScreen(int color) { Canvas().FilledRectangle({0, 0}, kFarCorner, color); }

// A bar reaches to where the next one begins.
struct Bar {
  int left;
  int color;
};

void DrawBars(std::initializer_list<Bar> bars) {
  for (const Bar* bar = bars.begin(); bar != bars.end(); ++bar) {
    // The next bar is only looked at when there is one; the last bar runs to the screen's edge.
    // The bars must therefore be listed from left to right.
    const int right = bar + 1 == bars.end() ? kFarCorner.x : bar[1].left - 1;
    Canvas().FilledRectangle({bar->left, 0}, {right, kFarCorner.y}, bar->color);
  }
}

void DrawHorizontalBands(int base) {
  for (int k = 0; k < kBarsPerPicture; ++k) {
    Canvas().FilledRectangle({0, 40 * k}, {kFarCorner.x, 40 * k + 39}, base + k);
    PrintAt({1 + 5 * k, 1}, "color: ", base + k);
  }
}

// The manual and the automatic scan differ in the fourth bar's edge, and in the caption.
void DrawScanPicture(const ColorBars& bars, int base, int fourth_edge, std::string_view caption) {
  // Bands have fixed edges and their own labels, so the fourth edge and the caption count only for
  // vertical bars.
  if (bars.orientation == BarOrientation::kHorizontal) return DrawHorizontalBands(base);
  DrawBars({{0, base}, {64, base + 1}, {128, base + 2}, {fourth_edge, base + 3}, {256, base + 4}});
  PrintAt({13, 7}, caption);
  for (int k = 0; k < kBarsPerPicture; ++k) Print(base + k);
}

// The pace is set by counting, not by the clock: a faster machine scans faster.
void PauseBetweenPictures(const ColorBars& bars) {
  // The default factor of 5 gives 2000 * 5 = 10000 turns, 0 gives 20000, and 10 gives none, so the
  // fastest scan does not pause.
  const auto scan_delay_count =
      static_cast<float>(2000 * (ColorBars::kFastestScan - bars.scan_speed_factor));
  // Without volatile the compiler could drop a loop that has no other effect. A float counts
  // exactly in ones far beyond the 20000 needed here.
  for (volatile float turn = 1; turn <= scan_delay_count;) turn = turn + 1;
}

// Asked before the screen is cleared for the next picture, so that a pause has one to show.
bool IsPauseAskedFor() { return PollKey() == KeyCode::kEscape; }

bool IsScanResumed() { return AwaitOneOf({KeyCode::kEnter, KeyCode::kEscape}) == KeyCode::kEnter; }

void ScanPalette(ColorBars& bars, bool random_scan_flag) {
  // A random scan with vertical bars draws a new start for every picture. With bands it draws one
  // start and goes on from there in fives up to 250.
  const bool restarts_at_once = random_scan_flag && bars.orientation == BarOrientation::kVertical;
  for (;;) {
    StartPicture();
    // In order, the bases are 1, 6 and so on to 246. A random start can lead to 250, whose last
    // bar has color 254, still within the 256 of the palette.
    for (int base = random_scan_flag ? bars.random.OneTo(249) : 1; base <= 250; base += 5) {
      DrawScanPicture(bars, base, 192, "Colors:");
      PauseBetweenPictures(bars);
      if (IsPauseAskedFor() && !IsScanResumed()) return;
      if (restarts_at_once) break;
    }
  }
}

void DrawTextBands(int base) {
  for (int k = 0; k < 5; ++k) PrintLine(TextColor{base + k, 0}, Repeat{kBlock, 5 * kScreenColumns});
}

void DrawTextBars(int base) {
  // Four runs of 20 fill a line of 80 columns, so each color lands below itself and forms a bar.
  // The 96 runs make 24 lines.
  for (int run = 0; run < 24 * 4; ++run) Print(TextColor{base + run % 4, 0}, Repeat{kBlock, 20});
}

// Steps `color` with Up and Down, and has it drawn, until Esc.
void StepByHand(int& color, int step, FunctionRef<void()> draw) {
  for (;;) {
    draw();
    const KeyCode key = AwaitOneOf({KeyCode::kUp, KeyCode::kDown, KeyCode::kEscape});
    if (key == KeyCode::kEscape) return;
    // Wrapping keeps the color from 1 to 247 whatever the step, so neither arrow key can leave the
    // range.
    color = WrapAround(color + step * VerticalStep(key), 1, kLastBaseColor);
  }
}

void ShowPlainScreen(int color) {
  StartPicture();
  FillScreen(color);
  ReadKey();
}

}  // namespace

void ManualScan(ColorBars& bars) {
  StartPicture();
  int base = 100;
  StepByHand(base, kBarsPerPicture, [&] { DrawScanPicture(bars, base, 196, "colors: "); });
}

void AutomaticScan(ColorBars& bars) { ScanPalette(bars, false); }

void RandomScan(ColorBars& bars) { ScanPalette(bars, true); }

void TextModeScan(ColorBars& bars) {
  const bool is_vertical = bars.orientation == BarOrientation::kVertical;
  ScreenReset();
  for (;;) {
    if (is_vertical) ScreenReset();
    // Vertical pictures start at 1, 5, 9 and 13 with four colors each, horizontal ones at 0, 5, 10
    // and 15.
    for (int base = is_vertical ? 1 : 0; base <= 15; base += is_vertical ? 4 : 5) {
      is_vertical ? DrawTextBars(base) : DrawTextBands(base);
      PauseBetweenPictures(bars);
      if (IsPauseAskedFor()) {
        if (!IsScanResumed()) return;
        // Enter starts the scan over from its first picture, whereas ScanPalette goes on with the
        // next one.
        break;
      }
    }
  }
}

void FullScreenColorScan(ColorBars& bars) {
  StartPicture();
  // Steps the color kept in ColorBars itself, so the next visit opens on the color last shown.
  StepByHand(bars.full_screen_color, 1, [&] {
    FillScreen(bars.full_screen_color);
    PrintAt({24, 1}, "(Use Arrow Keys) Color : ", bars.full_screen_color);
  });
}

void AllColors(ColorBars& /*bars*/) {
  StartPicture();
  // 240 colors of four blocks are 960 characters, which is 24 full lines of 40 columns.
  for (int color = 1; color <= 240; ++color) Print(TextColor{color, 0}, Repeat{kBlock, 4});
  AwaitKey();
}

void ColorGrid(ColorBars& /*bars*/) {
  const auto print_row = [](int color) { PrintLine(TextColor{color, 0}, Repeat{kBlock, 40}); };
  StartPicture();
  for (int color = 1; color <= kWhite; ++color) print_row(color);
  for (const int color : {kRed, kOrange, kYellow, kGreen, kBlue, kViolet}) print_row(color);
  AwaitKey();
}

void RainbowBars(ColorBars& /*bars*/) {
  StartPicture();
  DrawBars(
      {{0, kCrimson}, {54, kOrange}, {108, kYellow}, {162, kGreen}, {216, kBlue}, {268, kViolet}});
  AwaitKey();
}

void PrimaryBars(ColorBars& /*bars*/) {
  StartPicture();
  DrawBars({{0, kCrimson}, {107, kBrightYellow}, {214, kBlue}});
  AwaitKey();
}

void FullScreenPrimaries(ColorBars& /*bars*/) {
  for (;;) {
    StartPicture();
    for (const int color : {kCrimson, kBrightYellow, kBlue}) {
      FillScreen(color);
      // Other keys move on to the next color, and after blue the round starts again.
      if (ReadKey() == KeyCode::kEscape) return;
    }
  }
}

void WhiteScreen(ColorBars& /*bars*/) { ShowPlainScreen(kWhite); }

void BlackScreen(ColorBars& /*bars*/) { ShowPlainScreen(kBlack); }

}  // namespace diagnostics
