// The text screen: a cursor, a colour, and a window of rows that scrolls.
//
// Every byte that is printed shows as its glyph, control characters too, so no text from a file
// or a driver can move the cursor or clear the screen. Text that ends in the last column leaves
// the cursor waiting there: the row is only left by the next glyph or by one line end.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/code_page.h"
#include "common/number_form.h"
#include "platform/display.h"

using platform::VideoMode;

constexpr int kScreenRows = platform::kTextRows;
constexpr int kScreenColumns = 80;

// Both count from 1.
struct ScreenPosition {
  constexpr ScreenPosition(int row_number, int column_number)
      : row(row_number), column(column_number) {}

  constexpr ScreenPosition Moved(int rows, int columns) const {
    return {row + rows, column + columns};
  }

  int16_t row;
  int16_t column;
};

// In the text modes a foreground of 16 to 31 blinks, and a background of 8 to 15 shows as 0 to 7.
struct TextColor {
  constexpr TextColor(int foreground_color, int background_color)
      : foreground(foreground_color), background(background_color) {}

  constexpr bool IsValid() const {
    return foreground >= 0 && foreground <= 31 && background >= 0 && background <= 15;
  }

  int16_t foreground;
  int16_t background;
};

constexpr TextColor kPlainColor{7, 0};
constexpr TextColor kPageColor{1, 7};

// A run of one glyph.
struct Repeat {
  char glyph;
  int16_t count;
};

constexpr Repeat Blanks(int count) { return {' ', static_cast<int16_t>(count)}; }

// Goes on from the screen as DOS or a child program left it, with the usual window.
void AdoptScreen();

// Also clears the screen to black and sets the usual window, rows 1 to 24.
// This and the other setters raise "Illegal function call" for what cannot be.
void SetScreenMode(VideoMode mode);
VideoMode ScreenMode();
int ScreenColumns();

// Also puts the cursor at the window's top.
void SetTextWindow(int top_row, int bottom_row);
void SetUsualTextWindow();

// In the 256-colour mode the foreground is a palette index. In 640 x 350 the background is that
// of the whole screen; the other graphics modes have none.
void SetColor(TextColor color);
void SetForeground(int foreground);
TextColor CurrentColor();
void SetBorderColor(int color);

// These clear in the colour in force and put the cursor at the window's top.
// In the graphics modes both clear the whole screen.
void ClearScreen();
void ClearWindow();

// Clears the screen to black and goes on in `color`.
void ScreenReset(TextColor color = kPageColor);

// The last row can be reached even when it lies outside the window.
void MoveCursor(ScreenPosition where);
ScreenPosition CursorPosition();

// The blinking cursor is shown only where the user is to type.
void ShowCursor();
void HideCursor();

// A text screen as it was, with its cursor.
class SavedScreen {
 public:
  SavedScreen();
  void Restore() const;

 private:
  ScreenPosition cursor_ = CursorPosition();
  std::array<uint16_t, kScreenRows * kScreenColumns> cells_;
};

void NewLine();

void PrintItem(std::string_view text);
void PrintItem(const char* text);
void PrintItem(char glyph);
void PrintItem(Repeat run);
void PrintItem(int number);    // in the `NumericPrintForm`, with a blank after it
void PrintItem(float number);  // likewise
inline void PrintItem(TextColor color) { SetColor(color); }

template <typename... Items>
[[gnu::always_inline]] inline void Print(const Items&... items) {
  (PrintItem(items), ...);
}

template <typename... Items>
[[gnu::always_inline]] inline void PrintLine(const Items&... items) {
  Print(items...);
  NewLine();
}

template <typename... Items>
[[gnu::always_inline]] inline void PrintAt(ScreenPosition where, const Items&... items) {
  MoveCursor(where);
  Print(items...);
}

void PrintPicture(ScreenPosition corner, const Picture& picture);
