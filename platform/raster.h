// Pixels of the graphics modes. Nothing is clipped here: all of it must lie on the screen.
#pragma once

#include <cstdint>
#include <span>

#include "platform/display.h"

namespace platform {

struct Pixel {
  int16_t x;
  int16_t y;
};

// The edges belong to the box.
struct Box {
  int left;
  int top;
  int right;
  int bottom;
};

constexpr Box ScreenBox(VideoMode mode) {
  if (mode == VideoMode::kGraphics320x200) return {0, 0, 319, 199};
  return {0, 0, 639, mode == VideoMode::kGraphics640x350 ? 349 : 479};
}

void PlotPixels(std::span<const Pixel> pixels, uint8_t color);
void FillPixels(const Box& box, uint8_t color);

// Fills a character cell with a glyph of the adapter's font, on colour 0.
void DrawGlyph(CellAddress cell, char glyph, uint8_t color);

// Makes colour 0 of a 16-colour mode look like `color`.
void SetBackdrop(int color);

}  // namespace platform
