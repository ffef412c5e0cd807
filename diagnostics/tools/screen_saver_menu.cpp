/*
 * Offers a table of patterns in a graphics menu, and runs the chosen one in the pane beside the
 * list or on the whole screen. Each round of ScreenSaverMenu draws the menu, lets the cursor pick
 * a table entry and passes it to Run, which builds the Stage the pattern draws on. A full-screen
 * pattern needs another video mode, so Run switches before it and restores the menu's mode after
 * it.
 */
#include <array>

#include "common/frame_cursor_menu.h"
#include "diagnostics/tools/screen_savers.h"
#include "diagnostics/tools/tools.h"

namespace diagnostics {
namespace {

constexpr Picture kHeading =
    uR"(
╔══════════════════════════════════════════════════════════════════════════════╗
║    K  E  S  T  R  E  L        A  M  B  E  R        N  E  T  W  O  R  K  S    ║
║      O p e n   7   D a y s   a   W e e k,  8:00  A M   to   10:00   P M      ║
╠══════════════════╦═══════════════════════════════════════════════════════════╣
)"_picture;

// In pixels, around the right-hand pane. Columns are 640 / 80 = 8 pixels wide, so the divider in
// column 20 covers 152 to 159, and the right border starts at 632.
constexpr Box kSaverViewport = {.left = 158, .top = 50, .right = 630, .bottom = 325};

struct Saver {
  const char* label;
  void (*run)(Stage&);
  bool is_full_screen = false;
};

// A cell's number is the index of its entry here, and kGrid takes its rows from the table's size,
// so a new entry also needs room in the frame.
constexpr auto kSaverTable = std::to_array<Saver>({
    {" Line  Pattern ", LinePatternSaver},
    {" Twisting Line ", TwistingLineSaver},
    {" Boxes + Lines ", BoxesAndLinesSaver},
    {" Light Flashes ", LightFlashesSaver},
    {" Random Colors ", RandomColorsSaver},
    {"Random Circles ", RandomCirclesSaver},
    {" FS Star Saver ", StarSaver, true},
    {" FS  Box Saver ", BoxSaver, true},
    {" FS Twist Star ", TwistStarSaver, true},
});

constexpr Grid kGrid = {
    .first_label = {6, 3}, .rows = kSaverTable.size(), .columns = 1, .label_width = 16};

void EnterMenuMode() {
  SetScreenMode(VideoMode::kGraphics640x350);
  SetColor(kPageColor);
  SetTextWindow(1, kScreenRows);
}

// Text fills whole cells, so this also wipes what a saver has left in the window.
void DrawMenu() {
  PrintPicture({1, 1}, kHeading);
  for (int row = 5; row <= 23; ++row) Print(u'║'_pc, Blanks(18), u'║'_pc, Blanks(59), u'║'_pc);
  Print(u"╚══════════════════╩═══════════════════════════════════════════════════════════╝"_pc);
}

void Run(const Saver& saver, const Canvas& window, RandomSequence& random) {
  if (saver.is_full_screen) SetScreenMode(VideoMode::kGraphics640x480);
  Stage stage = {saver.is_full_screen ? Canvas() : window, random};
  saver.run(stage);
  if (saver.is_full_screen) EnterMenuMode();
}

}  // namespace

void ScreenSaverMenu(RandomSequence& random) {
  const auto print_label = [](int cell) { Print(kPageColor, ' ', kSaverTable[cell].label); };
  EnterMenuMode();
  for (;;) {
    DrawMenu();
    const Canvas window(kSaverViewport, 1);
    FrameCursorMenu cursor(kGrid, {14, 7}, print_label);
    cursor.Show();
    // Leaving and withdrawing a choice both end the menu, unlike in the launcher, where a
    // withdrawn choice starts it again.
    if (!cursor.Choose() || IsChoiceWithdrawn()) break;
    Run(kSaverTable[cursor.Cell()], window, random);
  }
  SetScreenMode(VideoMode::kText80);
}

}  // namespace diagnostics
