// The guest's screen, as pixels and as the text that they show.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace emulator {

using Rgb = uint32_t;

constexpr std::array<Rgb, 16> kTextPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

struct Image {
  Rgb At(int x, int y) const { return pixels[y * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
};

struct Cell {
  bool operator==(const Cell&) const = default;

  char glyph = ' ';  // of code page 437
  Rgb foreground = 0;
  Rgb background = 0;
};

// Rows and columns count from 1, and texts are UTF-8.
struct TextScreen {
  static constexpr int kRows = 25;

  const Cell& At(int row, int column) const { return cells.at((row - 1) * columns + column - 1); }

  // Without the blanks at its end.
  std::string Read(int row, int column = 1, int length = 80) const;

  std::string Text() const;
  bool Shows(std::string_view text) const { return Text().find(text) != std::string::npos; }

  int columns = 80;
  std::vector<Cell> cells = std::vector<Cell>(kRows * 80);
};

std::string ToUtf8(std::string_view glyphs);

// The nearest of the 16 text colours.
int TextColorOf(Rgb color);

}  // namespace emulator
