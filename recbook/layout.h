// The screen that nearly all of the program works on: a title, a narrow panel on the left, the
// fields on the right and a status line below them.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/console.h"
#include "recbook/captions.h"
#include "recbook/fields.h"

namespace recbook {

constexpr ScreenPosition kTitleLine{2, 2};
constexpr ScreenPosition kStatusLine{22, 22};
constexpr int kStatusWidth = 58;

constexpr ScreenPosition CaptionPosition(const Field& field) { return field.At(22, 51); }
constexpr ScreenPosition MarkerPosition(const Field& field) { return field.At(29, 58); }
constexpr ScreenPosition ValuePosition(const Field& field) { return field.At(30, 59); }

// The legend starts one column left of the status line.
void DrawPanels(std::string_view title, std::string_view legend);

// Replaces the whole status line, in the colour in force, and leaves the cursor after `text`.
void ShowStatus(std::string_view text = {});

// Both print in the colour in force.
void PrintCaptions(const FieldCaptions& captions);
void RecordDisplay(const StockRecord& record);

// Shows `number` at `column` of the status line, and steps it with the arrows between 1 and
// `most`. True for Enter, false for Esc.
bool ChooseNumber(int16_t& number, int most, int column);

// A ">" that Up and Down move from field to field, with its `FieldNumber` on the status line.
struct FieldCursor {
  ScreenPosition (*position)(const Field&);
  char eraser;
  int number_column;
};

// Starts on the first field. The chosen one for Enter, null for Esc.
const Field* ChooseField(const FieldCursor& cursor);

}  // namespace recbook
