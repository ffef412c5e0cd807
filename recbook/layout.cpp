/*
 * Draws the common screen and runs the two choosers that work on it. DrawPanels clears the screen
 * and so comes first; captions, values and status texts are then printed into its panels. The
 * choosers keep their state in local variables or in the caller's number, and repaint after each
 * key.
 */
#include "recbook/layout.h"

#include <algorithm>

#include "common/framed_page.h"
#include "common/keyboard.h"

namespace recbook {
namespace {

constexpr int kDividerColumn = 20;
// Column 21, the first cell inside the right panel.
constexpr ScreenPosition kLegend = kStatusLine.Moved(0, -1);

}  // namespace

void DrawPanels(std::string_view title, std::string_view legend) {
  ScreenReset();
  // The order counts: the junction characters overprint lines that DrawFrame and the loop have
  // drawn. In row 21 the 59 dashes fill columns 21 to 79, which puts the closing piece on the
  // frame at column 80.
  DrawFrame(23, {3});
  for (int row = 4; row <= 22; ++row) PrintAt({row, kDividerColumn}, u'║'_pc);
  PrintAt({3, kDividerColumn}, u'╦'_pc);
  PrintAt({21, kDividerColumn}, u'╠'_pc, Repeat{u'═'_pc, kStatusWidth + 1}, u'╣'_pc);
  PrintAt({23, kDividerColumn}, u'╩'_pc);
  PrintAt(kTitleLine, title);
  PrintAt(kLegend, legend);
}

void ShowStatus(std::string_view text) {
  // Starts at the legend's column, so 59 blanks also wipe the legend's first cell and stop before
  // the frame.
  PrintAt(kLegend, Blanks(kStatusWidth + 1));
  PrintAt(kStatusLine, text);
}

// A long caption runs over the values, but not over the frame.
void PrintCaptions(const FieldCaptions& captions) {
  for (const Field& field : kFields) {
    const ScreenPosition at = CaptionPosition(field);
    PrintAt(at, First(captions.Of(field), kScreenColumns - at.column));
  }
}

void RecordDisplay(const StockRecord& record) {
  for (const Field& field : kFields) PrintAt(ValuePosition(field), record.Value(field));
}

// `most` must be at least 1, or std::clamp has no valid range. On Esc `number` keeps the steps
// made so far.
bool ChooseNumber(int16_t& number, int most, int column) {
  constexpr int kWidestNumber = 6;
  // Starting from kNone shows the number once before the first key is awaited.
  for (KeyCode key = KeyCode::kNone; key != KeyCode::kEnter; key = AwaitKey()) {
    if (key == KeyCode::kEscape) return false;
    number = std::clamp<int>(StepWithArrows(number, key), 1, most);
    const ShortText text = NumericPrintForm(number);
    // The blanks wipe the digits of a longer number, as when 1000 is followed by 999.
    PrintAt({kStatusLine.row, column}, text, Blanks(kWidestNumber - text.size()));
  }
  return true;
}

const Field* ChooseField(const FieldCursor& cursor) {
  const auto wrapped = [](int number) { return WrapAround(number, 1, kFieldCount); };
  for (int number = 1;;) {
    // A move goes one field at a time, so the old marker is on one of the two neighbours, and
    // erasing both saves remembering it. From field 27, Down gives 28, which wraps to 1; its
    // neighbours are then 27 and 2.
    SetForeground(1);
    PrintAt(cursor.position(FieldOf(wrapped(number - 1))), cursor.eraser);
    PrintAt(cursor.position(FieldOf(wrapped(number + 1))), cursor.eraser);
    SetForeground(14);
    PrintAt(cursor.position(FieldOf(number)), '>');
    PrintAt({kStatusLine.row, cursor.number_column}, number);

    const KeyCode key = AwaitKey();
    if (key == KeyCode::kEnter) return &FieldOf(number);
    if (key == KeyCode::kEscape) return nullptr;
    number = wrapped(number + VerticalStep(key));
  }
}

}  // namespace recbook
