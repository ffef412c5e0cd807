// A grid of labels, and a frame around one of them that the arrow keys move.
#pragma once

#include <cstdint>

#include "common/console.h"
#include "common/function_ref.h"
#include "common/key_code.h"

// Cells are numbered from 0, row by row.
struct Grid {
  enum class Cursor : uint8_t { kFrame, kArrows };

  ScreenPosition first_label;
  int8_t rows;
  int8_t columns;
  int8_t row_step = 2;
  int8_t column_step = 25;
  int8_t label_width = 23;
  Cursor cursor = Cursor::kFrame;

  constexpr int CellCount() const { return rows * columns; }

  constexpr ScreenPosition LabelOf(int cell) const {
    return first_label.Moved(cell / columns * row_step, cell % columns * column_step);
  }
};

class FrameCursorMenu {
 public:
  // `print_label` is called with the text cursor at the cell's label, and chooses its own colour.
  template <typename LabelPrinter>
  FrameCursorMenu(const Grid& grid, TextColor frame_color, LabelPrinter& print_label)
      : grid_(grid), frame_color_(frame_color), print_label_(print_label) {}

  int Cell() const { return cell_; }
  void GoHome() { cell_ = 0; }

  // The top left corner of the frame.
  ScreenPosition FramePosition() const;

  // Draws the frame and the labels.
  void Show() const;

  // Moves the frame if `key` is an arrow, wrapping at the grid's edges. False for any other key.
  bool Move(KeyCode key);

  // Follows the arrow keys, and returns the first other key.
  KeyCode Navigate();

  // Follows the arrow keys until Enter, which gives true, or Esc.
  bool Choose();

 private:
  void PrintFrame(std::string_view glyphs) const;
  void PrintLabels() const;

  Grid grid_;
  TextColor frame_color_;
  FunctionRef<void(int cell)> print_label_;
  int cell_ = 0;
};

// Most menus use up the key typed right behind an Enter, and drop the choice if it is Esc.
bool IsChoiceWithdrawn();
