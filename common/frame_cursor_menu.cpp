#include "common/frame_cursor_menu.h"

#include "common/keyboard.h"

namespace {

// The left end, the filling and the right end of each row of a cursor.
constexpr std::string_view kFrameGlyphs = u"╔═╗║ ║╚═╝"_pc;
constexpr std::string_view kArrowGlyphs = u"► ◄"_pc;
constexpr std::string_view kErasingGlyphs = "         ";

std::string_view GlyphsOf(const Grid& grid) {
  return grid.cursor == Grid::Cursor::kFrame ? kFrameGlyphs : kArrowGlyphs;
}

}  // namespace

ScreenPosition FrameCursorMenu::FramePosition() const {
  return grid_.LabelOf(cell_).Moved(grid_.cursor == Grid::Cursor::kFrame ? -1 : 0, -1);
}

void FrameCursorMenu::PrintFrame(std::string_view glyphs) const {
  SetColor(frame_color_);
  for (ScreenPosition at = FramePosition(); !glyphs.empty(); ++at.row, glyphs.remove_prefix(3)) {
    PrintAt(at, glyphs[0], Repeat{glyphs[1], grid_.label_width}, glyphs[2]);
  }
}

void FrameCursorMenu::Show() const {
  PrintFrame(GlyphsOf(grid_));
  PrintLabels();
}

void FrameCursorMenu::PrintLabels() const {
  int cell = 0;
  for (int row = 0; row < grid_.rows; ++row) {
    ScreenPosition label = grid_.first_label.Moved(row * grid_.row_step, 0);
    for (int column = 0; column < grid_.columns; ++column, label.column += grid_.column_step) {
      MoveCursor(label);
      print_label_(cell++);
    }
  }
}

bool FrameCursorMenu::Move(KeyCode key) {
  const int down = VerticalStep(key);
  const int right = key == KeyCode::kLeft ? -1 : key == KeyCode::kRight ? 1 : 0;
  if (down == 0 && right == 0) return false;

  PrintFrame(First(kErasingGlyphs, GlyphsOf(grid_).size()));
  const int row = WrapAround(cell_ / grid_.columns + down, 0, grid_.rows - 1);
  const int column = WrapAround(cell_ % grid_.columns + right, 0, grid_.columns - 1);
  cell_ = row * grid_.columns + column;
  Show();
  return true;
}

KeyCode FrameCursorMenu::Navigate() {
  for (;;) {
    if (const KeyCode key = AwaitKey(); !Move(key)) return key;
  }
}

bool FrameCursorMenu::Choose() {
  for (;;) {
    const KeyCode key = Navigate();
    if (key == KeyCode::kEnter || key == KeyCode::kEscape) return key == KeyCode::kEnter;
  }
}

bool IsChoiceWithdrawn() { return PollKey() == KeyCode::kEscape; }
