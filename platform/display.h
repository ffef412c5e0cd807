// The adapter's modes and its character cells. Rows and columns count from 0 here.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// The values are the BIOS's mode numbers.
enum class VideoMode : uint8_t {
  kText40 = 0x01,
  kText80 = 0x03,
  kGraphics640x350 = 0x10,
  kGraphics640x480 = 0x12,
  kGraphics320x200 = 0x13,
};

constexpr int kTextRows = 25;

constexpr bool IsGraphics(VideoMode mode) { return mode >= VideoMode::kGraphics640x350; }

constexpr int TextColumns(VideoMode mode) {
  return mode == VideoMode::kText40 || mode == VideoMode::kGraphics320x200 ? 40 : 80;
}

struct CellAddress {
  int row;
  int column;
};

// Takes over the screen that DOS or a child program left, hides the cursor and returns its
// place. Anything but 80 x 25 text is replaced by that.
CellAddress AdoptTextScreen();

// False, with nothing changed, if the adapter lacks the mode.
bool SetVideoMode(VideoMode mode);

bool IsMonochrome();

// Text modes only. Cells are numbered row by row, and saved and restored from the first on.
void WriteCells(int first_cell, std::string_view glyphs, uint8_t attribute);
void FillCells(int first_cell, int count, char glyph, uint8_t attribute);
void SaveCells(std::span<uint16_t> cells);
void RestoreCells(std::span<const uint16_t> cells);

void ScrollUp(int top_row, int bottom_row, uint8_t attribute);
void SetBorder(int color);
void ShowCursor(CellAddress where);
void HideCursor();

}  // namespace platform
