/*
 * Keeps the screen as an array of cells and one of pixels, and carries out the platform's drawing
 * calls on them. Drawing reaches the arrays through CellAt and PixelAt, which abort on anything
 * outside the screen of the current mode. SetVideoMode decides those bounds and wipes both arrays,
 * so it has to come before the drawing.
 */
#include "tests/fake_pc/fake_display.h"

#include <algorithm>

#include "tests/fake_pc/fake_pc.h"

namespace fake {

FakeDisplay::Cell& FakeDisplay::CellAt(int index) {
  Demand(index >= 0 && index < platform::kTextRows * platform::TextColumns(mode),
         "a cell on the screen");
  return cells[index];
}

uint8_t& FakeDisplay::PixelAt(int x, int y) {
  const platform::Box screen = platform::ScreenBox(mode);
  Demand(platform::IsGraphics(mode) && x >= 0 && x <= screen.right && y >= 0 && y <= screen.bottom,
         "a pixel on the screen");
  // Rows are 640 pixels apart in each mode, so (3, 2) is at 1283.
  return pixels[y * 640 + x];
}

}  // namespace fake

namespace platform {
namespace {

fake::FakeDisplay& Display() { return fake::Pc().display; }
int Columns() { return TextColumns(Display().mode); }

}  // namespace

// A screen already in this mode keeps its text and cursor; any other is cleared by the switch.
CellAddress AdoptTextScreen() {
  if (Display().mode != VideoMode::kText80) SetVideoMode(VideoMode::kText80);
  return Display().cursor;
}

bool SetVideoMode(VideoMode mode) {
  // Refused before anything changes, so the old screen survives.
  if (IsGraphics(mode) && !Display().has_graphics) return false;
  Display().mode = mode;
  Display().cursor = {0, 0};
  Display().cells.fill({});
  std::ranges::fill(Display().pixels, 0);
  return true;
}

bool IsMonochrome() { return Display().is_monochrome; }

void WriteCells(int first_cell, std::string_view glyphs, uint8_t attribute) {
  for (const char glyph : glyphs) FillCells(first_cell++, 1, glyph, attribute);
}

void FillCells(int first_cell, int count, char glyph, uint8_t attribute) {
  fake::Demand(!IsGraphics(Display().mode), "a text mode");
  // The last cell is checked and then stepped over, since the end itself may lie off the screen. A
  // count of 0 at cell 0 would ask for cell -1 and abort.
  std::fill(&Display().CellAt(first_cell), &Display().CellAt(first_cell + count - 1) + 1,
            fake::FakeDisplay::Cell{glyph, attribute});
}

void SaveCells(std::span<uint16_t> cells) {
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto [glyph, attribute] = Display().CellAt(i);
    // The attribute is the high byte and the glyph the low one, as in a PC's text memory;
    // RestoreCells relies on the same order.
    cells[i] = Word(attribute, glyph);
  }
}

void RestoreCells(std::span<const uint16_t> cells) {
  for (size_t i = 0; i < cells.size(); ++i) FillCells(i, 1, Low(cells[i]), High(cells[i]));
}

void ScrollUp(int top_row, int bottom_row, uint8_t attribute) {
  auto* const top = &Display().CellAt(top_row * Columns());
  auto* const end = &Display().CellAt((bottom_row + 1) * Columns() - 1) + 1;
  // For rows 2 to 4, rows 3 and 4 move up by one and row 4 is blanked. A single row has nothing to
  // copy and is just blanked.
  std::fill(std::copy(top + Columns(), end, top), end, fake::FakeDisplay::Cell{' ', attribute});
}

void ShowCursor(CellAddress where) { Display().cursor = where; }
void HideCursor() {}
void SetBorder(int /*color*/) {}
void SetBackdrop(int /*color*/) {}

void PlotPixels(std::span<const Pixel> pixels, uint8_t color) {
  for (const auto [x, y] : pixels) Display().PixelAt(x, y) = color;
}

// All four edges belong to the box, so equal left and right make it one pixel wide.
void FillPixels(const Box& box, uint8_t color) {
  fake::Demand(box.left <= box.right && box.top <= box.bottom, "a box that is not empty");
  for (int y = box.top; y <= box.bottom; ++y) {
    std::fill(&Display().PixelAt(box.left, y), &Display().PixelAt(box.right, y) + 1, color);
  }
}

// Asks for no text mode, unlike FillCells, so it also serves the graphics modes.
void DrawGlyph(CellAddress cell, char glyph, uint8_t color) {
  Display().CellAt(cell.row * Columns() + cell.column) = {glyph, color};
}

}  // namespace platform
