// The page of 21 cells that the launcher, its editors and the colour bar generator share.
#pragma once

#include "common/frame_cursor_menu.h"
#include "common/framed_page.h"

namespace diagnostics {

constexpr Grid kChoiceGrid = {.first_label = {5, 4}, .rows = 7, .columns = 3};

// Leaves row 2 for a heading and row 21 for a hint.
inline void DrawChoicePage(TextColor color) {
  SetColor(color);
  ClearScreen();
  DrawFrame(22, {3, 19});
  PrintAt({20, 5}, "USE THE ARROW KEYS TO SELECT THE PROGRAM CHOICE THEN HIT THE ENTER KEY.");
}

}  // namespace diagnostics
