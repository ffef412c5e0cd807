/*
 * Keeps the screen busy by filling a grid of 126 cells with random numbers, pass after pass, until
 * Esc. Between passes BurnInTest polls one key, adjusts the delay, sounds a tone of that length
 * and prints the time. RunPass takes its numbers from the caller's random sequence.
 */
#include <algorithm>
#include <array>

#include "common/clock.h"
#include "common/console.h"
#include "common/keyboard.h"
#include "common/sound.h"
#include "diagnostics/tools/tools.h"

namespace diagnostics {
namespace {

constexpr int kGridColumns = 6;
constexpr int kGridRows = 21;
constexpr int kColumnPitch = 13;
// The top border is row 1 and the cells fill rows 2 to 22, so the bottom border is row 23.
constexpr int kBottomRow = kGridRows + 2;
constexpr int kLongestDelay = 39;

// The draws of a pass fill the cells column by column, all but these.
constexpr std::array<uint8_t, 12> kHiddenDraws = {42, 44, 45,  46,  89,  90,
                                                  91, 92, 129, 130, 134, 138};
constexpr int kDraws = kGridColumns * kGridRows + kHiddenDraws.size();

void DrawBurnInGrid() {
  PrintLine(u"╔══════╦═════╦══════╦═════╦══════╦═════╦══════╦═════╦══════╦═════╦══════╦═════╗"_pc);
  for (char row = 'A'; row < 'A' + kGridRows; ++row) {
    for (char column = 'A'; column < 'A' + kGridColumns; ++column) {
      Print(u"║GEN "_pc, column, row, u"║     "_pc);
    }
    PrintLine(u'║'_pc);
  }
  PrintLine(u"╚══════╩═════╩══════╩═════╩══════╩═════╩══════╩═════╩══════╩═════╩══════╩═════╝"_pc);
}

// Makes 138 draws for 126 cells and drops the 12 hidden ones. Cell 0 lands at row 2, column 9;
// cell 21 starts the next column at row 2, column 22.
void RunPass(RandomSequence& random) {
  const uint8_t* next_hidden = kHiddenDraws.begin();
  int cell = 0;
  for (int draw = 1; draw <= kDraws; ++draw) {
    // Drawn before the test, so a hidden draw still advances the random sequence.
    const int value = random.OneTo(998);
    if (draw == *next_hidden) {
      ++next_hidden;
      continue;
    }
    PrintAt({2 + cell % kGridRows, 9 + cell / kGridRows * kColumnPitch}, value);
    ++cell;
  }
}

static_assert(kHiddenDraws.back() == kDraws, "or RunPass would read past the list");

}  // namespace

void BurnInTest(RandomSequence& random) {
  ScreenReset({1, 3});
  DrawBurnInGrid();
  PrintAt({kBottomRow, 2}, "ST: ", TimeText());

  for (int burn_in_delay = 0;;) {
    RunPass(random);
    const KeyCode key = PollKey();
    // Keys are looked at between passes, so Esc takes effect once the current pass is complete.
    if (key == KeyCode::kEscape) return;
    burn_in_delay = std::clamp(burn_in_delay + VerticalStep(key), 0, kLongestDelay);
    // A delay of 0 skips the tone, and the passes then follow one another directly.
    if (burn_in_delay != 0) Tone(15000, static_cast<float>(burn_in_delay));
    PrintAt({1, 3}, burn_in_delay);
    PrintAt({kBottomRow, 17}, "ET: ", TimeText());
  }
}

}  // namespace diagnostics
