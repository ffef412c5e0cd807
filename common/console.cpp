/*
 * Keeps the cursor, colour and scrolling window that all printing shares, and turns them into cell
 * and pixel operations of the platform layer. Positions count from 1 here and from 0 in the
 * platform, so they are shifted where the two meet. Text modes write runs of cells, cut at the row
 * ends by RoomFor, while graphics modes draw glyph by glyph. The mode has to be entered before a
 * colour is set, because it decides which colours are valid and how the attribute is formed.
 */
#include "common/console.h"

#include "common/errors.h"
#include "platform/raster.h"

namespace {

struct Console {
  VideoMode mode = VideoMode::kText80;
  int columns = kScreenColumns;
  int top_row = 1;
  int bottom_row = kScreenRows;
  int row = 1;
  int column = 1;  // columns + 1 while the cursor waits at the end of a full row
  TextColor color = kPlainColor;
  // In the graphics modes this is the bare foreground number, in the text modes the byte packed by
  // TextAttribute.
  uint8_t attribute = 0;  // the colour as the adapter wants it
} console;

void Require(bool condition) {
  if (!condition) Raise(ErrorNumber::kIllegalFunctionCall);
}

bool InGraphics() { return platform::IsGraphics(console.mode); }

// A monochrome adapter knows plain, bright and inverse, and takes most colours for underlined
// or invisible. Bright text stays bright even on grey, since that is how highlights are made.
uint8_t MonochromeAttribute(int foreground, int background) {
  constexpr uint8_t kPlain = 0x07;
  constexpr uint8_t kBright = 0x0F;
  constexpr uint8_t kInverse = 0x70;
  // Foreground 8, dark grey, does not count as bright and goes on to plain or inverse.
  if (foreground > 8) return kBright;
  return background == 7 ? kInverse : kPlain;
}

uint8_t TextAttribute(TextColor color) {
  const int foreground = color.foreground & 0x0F;
  const int background = color.background & 0x07;
  const int blink = color.foreground >= 16 ? 0x80 : 0;
  // On a colour adapter 1 on 7 gives 0x71, and 17 on 7 gives 0xF1, the same colours blinking.
  return blink | (platform::IsMonochrome() ? MonochromeAttribute(foreground, background)
                                           : background << 4 | foreground);
}

int CellAt(int row, int column) { return (row - 1) * console.columns + column - 1; }

void HomeCursor() {
  console.row = console.top_row;
  console.column = 1;
}

void ClearRows(int top_row, int bottom_row) {
  if (InGraphics()) {
    platform::FillPixels(platform::ScreenBox(console.mode), 0);
  } else {
    platform::FillCells(CellAt(top_row, 1), (bottom_row - top_row + 1) * console.columns, ' ',
                        console.attribute);
  }
  HomeCursor();
}

// How many of `wanted` glyphs go into the cursor's row, after leaving a row that is full.
int RoomFor(int wanted) {
  if (console.column > console.columns) NewLine();
  // At column 78 of 80 there is room for 81 - 78 = 3 glyphs. After the check above at least one
  // column is free, so the printing loops always advance.
  return std::min(wanted, console.columns + 1 - console.column);
}

void DrawGlyph(char glyph) {
  // Called only for the line end it may make; the count is not needed for a single glyph.
  RoomFor(1);
  platform::DrawGlyph({console.row - 1, console.column++ - 1}, glyph, console.attribute);
}

void EnterMode(VideoMode mode) {
  console.mode = mode;
  console.columns = platform::TextColumns(mode);
  SetUsualTextWindow();
}

}  // namespace

void AdoptScreen() {
  const auto [row, column] = platform::AdoptTextScreen();
  EnterMode(VideoMode::kText80);
  // Set after EnterMode, which puts the cursor at the window's top. The row may be 25, below the
  // usual window; NewLine copes with that.
  console.row = std::min(row + 1, kScreenRows);
  console.column = std::min(column + 1, kScreenColumns);
}

void SetScreenMode(VideoMode mode) {
  // Setting the mode in force again would only make the monitor flicker.
  if (mode != console.mode) Require(platform::SetVideoMode(mode));
  // Reached only once the adapter has taken the mode, so a refused one leaves the console as it
  // was. It runs for an unchanged mode too, to bring back the usual window.
  EnterMode(mode);
  ScreenReset(InGraphics() ? TextColor{15, 0} : kPlainColor);
}

VideoMode ScreenMode() { return console.mode; }

int ScreenColumns() { return console.columns; }

void SetTextWindow(int top_row, int bottom_row) {
  // Checked before anything is stored, so a refused window leaves the old one in force.
  Require(top_row >= 1 && top_row <= bottom_row && bottom_row <= kScreenRows);
  console.top_row = top_row;
  console.bottom_row = bottom_row;
  HomeCursor();
}

void SetUsualTextWindow() { SetTextWindow(1, kScreenRows - 1); }

void SetColor(TextColor color) {
  if (InGraphics()) {
    const int colors = console.mode == VideoMode::kGraphics320x200 ? 256 : 16;
    // A palette index may reach 255, more than TextColor::IsValid allows, so the foreground is
    // checked by itself and the background is tested beside a foreground of 0.
    Require(color.foreground >= 0 && color.foreground < colors &&
            TextColor(0, color.background).IsValid());
    if (console.mode == VideoMode::kGraphics640x350 &&
        color.background != console.color.background) {
      platform::SetBackdrop(color.background);
    }
    console.attribute = color.foreground;
  } else {
    Require(color.IsValid());
    console.attribute = TextAttribute(color);
  }
  // Stored last, since the backdrop test above compares with the colour in force until now.
  console.color = color;
}

void SetForeground(int foreground) { SetColor({foreground, console.color.background}); }

TextColor CurrentColor() { return console.color; }

void SetBorderColor(int color) {
  Require(color >= 0 && color <= 15);
  platform::SetBorder(color);
}

void ClearScreen() { ClearRows(1, kScreenRows); }

void ClearWindow() { ClearRows(console.top_row, console.bottom_row); }

// Grey on black, not black on black: what a child program writes there must be readable.
void ScreenReset(TextColor color) {
  // ClearScreen fills with the attribute in force, so the plain colour must come before it and the
  // wanted one after.
  SetColor(kPlainColor);
  ClearScreen();
  SetColor(color);
}

void MoveCursor(ScreenPosition where) {
  const bool in_window = where.row >= console.top_row && where.row <= console.bottom_row;
  if ((!in_window && where.row != kScreenRows) || where.column < 1 ||
      where.column > console.columns) {
    Raise(ErrorNumber::kIllegalFunctionCall);
  }
  console.row = where.row;
  console.column = where.column;
}

ScreenPosition CursorPosition() {
  // A cursor waiting at column 81 has no cell of its own. In row 5 it is reported as row 6, column
  // 1, but in the window's last row as column 80, so that MoveCursor accepts either.
  if (console.column <= console.columns) return {console.row, console.column};
  if (console.row < console.bottom_row) return {console.row + 1, 1};
  return {console.row, console.columns};
}

void ShowCursor() {
  const auto [row, column] = CursorPosition();
  platform::ShowCursor({row - 1, column - 1});
}

void HideCursor() { platform::HideCursor(); }

SavedScreen::SavedScreen() {
  // The array has room for 80 columns, and a narrower mode uses only its front. Restore counts by
  // the columns then in force, so it needs the same mode.
  platform::SaveCells(std::span(cells_).first(kScreenRows * console.columns));
}

void SavedScreen::Restore() const {
  platform::RestoreCells(std::span(cells_).first(kScreenRows * console.columns));
  MoveCursor(cursor_);
}

void NewLine() {
  console.column = 1;
  if (console.row < console.bottom_row) {
    ++console.row;
    return;
  }
  // The cursor may have been in the last screen row, below the window; a line end there scrolls
  // the window and brings the cursor back into it.
  console.row = console.bottom_row;
  platform::ScrollUp(console.top_row - 1, console.bottom_row - 1,
                     InGraphics() ? 0 : console.attribute);
}

void PrintItem(std::string_view text) {
  if (InGraphics()) {
    for (const char glyph : text) DrawGlyph(glyph);
    return;
  }
  while (!text.empty()) {
    // From column 1 of 80, a text of 100 glyphs goes out as 80 and 20: the first piece leaves the
    // column at 81, and RoomFor then starts the next row.
    const int count = RoomFor(text.size());
    platform::WriteCells(CellAt(console.row, console.column), First(text, count),
                         console.attribute);
    console.column += count;
    text.remove_prefix(count);
  }
}

void PrintItem(const char* text) { PrintItem(std::string_view(text)); }

void PrintItem(char glyph) { PrintItem(Repeat{glyph, 1}); }

void PrintItem(Repeat run) {
  int left = run.count;
  if (InGraphics()) {
    for (; left > 0; --left) DrawGlyph(run.glyph);
    return;
  }
  while (left > 0) {
    const int count = RoomFor(left);
    platform::FillCells(CellAt(console.row, console.column), count, run.glyph, console.attribute);
    console.column += count;
    left -= count;
  }
}

void PrintItem(int number) { PrintItem(NumericPrintForm(number) += ' '); }

void PrintItem(float number) { PrintItem(NumericPrintForm(number) += ' '); }

void PrintPicture(ScreenPosition corner, const Picture& picture) {
  for (int row = 1; row <= picture.height; ++row) {
    PrintAt(corner.Moved(row - 1, 0), picture.Row(row));
  }
}
