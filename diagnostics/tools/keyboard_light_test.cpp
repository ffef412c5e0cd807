#include <array>

#include "common/clock.h"
#include "common/console.h"
#include "common/keyboard.h"
#include "common/line_editor.h"
#include "common/sound.h"
#include "diagnostics/tools/tools.h"

namespace diagnostics {
namespace {

using enum KeyCode;

constexpr Picture kKeyboard =
    uR"(
┌──────────────────────────────────────────────────────────────────────────────┐
│  ┌───┐     ┌───┐┌───┐┌───┐┌───┐  ┌───┐┌───┐┌───┐┌───┐  ┌───┐┌───┐┌───┐┌───┐  │
│  │ESC│     │F 1││F 2││F 3││F 4│  │F 5││F 6││F 7││F 8│  │F 9││F10││F11││F12│  │
│  └───┘     └───┘└───┘└───┘└───┘  └───┘└───┘└───┘└───┘  └───┘└───┘└───┘└───┘  │
│  ┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───────┐  │
│  │ ` ││ 1 ││ 2 ││ 3 ││ 4 ││ 5 ││ 6 ││ 7 ││ 8 ││ 9 ││ 0 ││ - ││ = ││ BKSP  │  │
│  └───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───────┘  │
│  ┌─────┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌─────┐  │
│  │ TAB ││ Q ││ W ││ E ││ R ││ T ││ Y ││ U ││ I ││ O ││ P ││ [ ││ ] ││  \  │  │
│  └─────┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└─────┘  │
│  ┌───────┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌────────┐  │
│  │ CAPS  ││ A ││ S ││ D ││ F ││ G ││ H ││ J ││ K ││ L ││ ; ││ ' ││  ENTER │  │
│  └───────┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└────────┘  │
│  ┌─────────┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───┐┌───────────┐  │
│  │  SHIFT  ││ Z ││ X ││ C ││ V ││ B ││ N ││ M ││ , ││ . ││ / ││   SHIFT   │  │
│  └─────────┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───┘└───────────┘  │
│  ┌──────┐  ┌─────┐ ┌────────────────────────────────────┐ ┌─────┐  ┌──────┐  │
│  │ CTRL │  │ ALT │ │    S  P  A  C  E       B  A  R     │ │ ALT │  │ CTRL │  │
│  └──────┘  └─────┘ └────────────────────────────────────┘ └─────┘  └──────┘  │
│  Date:             Time:           Timer(Alt-T):     AsCII:     SCAN:        │
│  Function Keys:                                                              │
│  Caps, Shift, Ctrl, Alt, Keys Won't Respond                   ALT X To Exit  │
└──────────────────────────────────────────────────────────────────────────────┘
)"_picture;

constexpr TextColor kPictureColor{1, 3};
constexpr TextColor kLitColor{14, 3};
constexpr TextColor kStatusColor{4, 3};

constexpr int kKeyPitch = 5;

// Keys side by side, on which the very character that was typed lights up.
struct KeyRun {
  ScreenPosition first;
  std::string_view plain;
  std::string_view shifted;
};

constexpr auto kKeyRuns = std::to_array<KeyRun>({
    {{6, 6}, "`1234567890-=", "~!@#$%^&*()_+"},
    {{9, 13}, "qwertyuiop[]", "QWERTYUIOP{}"},
    {{9, 74}, "\\", "|"},
    {{12, 15}, "asdfghjkl;'", "ASDFGHJKL:"},
    {{15, 17}, "zxcvbnm,./", "ZXCVBNM<>?"},
});

struct KeyHighlight {
  KeyCode key;
  ScreenPosition where;
  const char* text;
};

constexpr ScreenPosition kNameField{21, 20};

constexpr auto kKeyHighlightTable = std::to_array<KeyHighlight>({
    {kEscape, {3, 5}, "EsC"},
    {kF1, {3, 15}, "F 1"},
    {kF2, {3, 20}, "F 2"},
    {kF3, {3, 25}, "F 3"},
    {kF4, {3, 30}, "F 4"},
    {kF5, {3, 37}, "F 5"},
    {kF6, {3, 42}, "F 6"},
    {kF7, {3, 47}, "F 7"},
    {kF8, {3, 52}, "F 8"},
    {kF9, {3, 59}, "F 9"},
    {kF10, {3, 64}, "F10"},
    {kF11, {3, 69}, "F11"},
    {kF12, {3, 74}, "F12"},
    {kBackspace, {6, 71}, "BKSP"},
    {kTab, {9, 6}, "TAB"},
    {KeyOf('"'), {12, 65}, "''"},
    {kEnter, {12, 71}, "ENTER"},
    {kSpace, {18, 26}, " S  P  A  C  E       B  A  R "},

    {kUp, kNameField, " UP       "},
    {kRight, kNameField, " RIGHT    "},
    {kDown, kNameField, " DOWN     "},
    {kLeft, kNameField, " LEFT     "},
    {kPageUp, kNameField, " PAGE UP  "},
    {kPageDown, kNameField, " PAGE DOWN"},
    {kHome, kNameField, " HOME     "},
    {kEnd, kNameField, " END      "},
    {kInsert, kNameField, " INSERT   "},
    {kDelete, kNameField, " DELETE   "},
    {kEscape, kNameField, "ESC       "},
    {kTab, kNameField, "TAB       "},
    {kEnter, kNameField, "ENTER     "},
    {kSpace, kNameField, "SPACE BAR "},
    {kBackspace, kNameField, "BACKSPACE "},
});

void LightUp(KeyCode key) {
  const char character = CharacterOf(key);
  for (const KeyRun& run : kKeyRuns) {
    const size_t index = std::min(run.plain.find(character), run.shifted.find(character));
    if (index == std::string_view::npos) continue;
    PrintAt(run.first.Moved(0, static_cast<int>(index) * kKeyPitch), kLitColor, character);
  }
  for (const auto& [lit_by, where, text] : kKeyHighlightTable) {
    if (lit_by == key) PrintAt(where, where.row == kNameField.row ? kStatusColor : kLitColor, text);
  }
}

void ShowCodes(KeyCode key) {
  PrintAt({20, 62}, kStatusColor, Blanks(5));
  PrintAt({20, 62}, static_cast<uint8_t>(CharacterOf(key)));
  PrintAt({20, 74}, CharacterOf(key), ScanCodeOf(key) != 0 ? ScanCodeOf(key) : ' ');
}

float AskForBeepDuration() {
  constexpr int kWidth = 6;
  MoveCursor({20, 50});
  return PromptedNumber(kWidth);
}

}  // namespace

void KeyboardLightTest() {
  float key_beep_duration = 0.1F;
  SetColor(kPictureColor);
  ClearScreen();
  PrintPicture({1, 1}, kKeyboard);
  PrintAt({20, 10}, DateText());
  PrintAt({20, 28}, TimeText());
  PrintAt({20, 51}, key_beep_duration);

  for (;;) {
    const KeyCode key = AwaitKey();
    Tone(3000, 0.4F);
    if (key == kAltX) return;
    LightUp(key);
    if (key == kAltT) key_beep_duration = AskForBeepDuration();
    ShowCodes(key);
    // Tones of no length would cut the click short.
    for (int i = 0; i < 10 && key_beep_duration != 0; ++i) Tone(4000, key_beep_duration);
  }
}

}  // namespace diagnostics
