// The colour bar generator's pictures. Each sets its own screen mode, and stays until the user
// leaves it. Colours are indices of the adapter's default palette.
#pragma once

#include "common/random.h"

namespace diagnostics {

enum class BarOrientation : bool { kVertical, kHorizontal };

// What is kept from one picture to the next.
struct ColorBars {
  static constexpr int kFastestScan = 10;

  RandomSequence& random;
  BarOrientation orientation = BarOrientation::kHorizontal;
  int scan_speed_factor = 5;  // 0 to kFastestScan
  int full_screen_color = 1;
};

void ManualScan(ColorBars& bars);
void AutomaticScan(ColorBars& bars);
void RandomScan(ColorBars& bars);
void TextModeScan(ColorBars& bars);
void FullScreenColorScan(ColorBars& bars);

void AllColors(ColorBars& bars);
void ColorGrid(ColorBars& bars);
void RainbowBars(ColorBars& bars);
void PrimaryBars(ColorBars& bars);
void FullScreenPrimaries(ColorBars& bars);
void WhiteScreen(ColorBars& bars);
void BlackScreen(ColorBars& bars);

}  // namespace diagnostics
