#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/raster.h"

namespace fake {

// Every access is checked: on a real adapter one out of bounds would go unnoticed.
struct FakeDisplay {
  struct Cell {
    bool operator==(const Cell&) const = default;

    char glyph = ' ';
    uint8_t attribute = 0x07;
  };

  Cell& CellAt(int index);
  uint8_t& PixelAt(int x, int y);

  platform::VideoMode mode = platform::VideoMode::kText80;
  bool has_graphics = true;
  bool is_monochrome = false;
  platform::CellAddress cursor = {0, 0};

  // Text that is drawn in a graphics mode lands here too, and not among the pixels.
  std::array<Cell, platform::kTextRows * 80> cells;
  std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480);
};

}  // namespace fake
