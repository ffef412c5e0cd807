/*
 * Shows and edits the numbers that the database keeps for the fields, one to a field. It draws no
 * screen of its own but prints beside the labels of the special menu, and then returns to that
 * menu. Editing alternates between choosing a field number on the status line and typing its value
 * in place, until Esc.
 */
#include "common/keyboard.h"
#include "common/line_editor.h"
#include "recbook/database.h"
#include "recbook/layout.h"

namespace recbook {
namespace {

constexpr int kSettingWidth = 9;

// A label such as "01:FA$" starts at column 22 or 52 and takes six cells, so the setting stands
// right behind it.
constexpr ScreenPosition SettingPosition(int number) { return FieldOf(number).At(28, 58); }

// The `FieldNumber`, or 0 for Esc.
int ChooseFunctionField() {
  ShowStatus(R"(           Tab\Up\Down:F#, Enter:Enter, F2:Save, ESC:Exit)");
  for (int16_t number = 1;;) {
    PrintAt(kStatusLine, "Funct#:", number);
    const KeyCode key = AwaitKey();
    if (key == KeyCode::kEnter) return number;
    if (key == KeyCode::kEscape) return 0;
    // Tab counts as Down. A step past either end comes round to the other, which keeps the number
    // within the settings array.
    number = WrapAround(StepWithArrows(number, key == KeyCode::kTab ? KeyCode::kDown : key), 1,
                        kFieldCount);
  }
}

}  // namespace

Screen ShowSettings(Database& db) {
  SetForeground(14);
  for (int number = 1; number <= kFieldCount; ++number) {
    PrintAt(SettingPosition(number), db.function_settings[number - 1]);
  }
  AwaitKey();
  return Screen::kSpecialConfiguration;
}

Screen EnterSettings(Database& db) {
  // Fields count from 1, so 0 is free to end the loop.
  while (const int number = ChooseFunctionField()) {
    SetForeground(14);
    MoveCursor(SettingPosition(number));
    db.function_settings[number - 1] = PromptedInteger(kSettingWidth, ">? ");
    SetForeground(1);
  }
  return Screen::kSpecialConfiguration;
}

Screen FunctionDisplayPlaceholder() {
  // Where the box stands when this item is chosen.
  constexpr ScreenPosition kBox{16, 2};
  ShowStatus("Function Display Information Here:");
  Print(kBox.row, kBox.column);
  Wait(2);
  return Screen::kSpecialConfiguration;
}

}  // namespace recbook
