// Draws get statements of their own wherever their order would be the compiler's choice.
#include "diagnostics/tools/screen_savers.h"

#include <array>

#include "common/console.h"
#include "common/keyboard.h"

namespace diagnostics {
namespace {

// The window's patterns are larger than the screen, and are only seen through the viewport.
constexpr Point kWindowPattern = {740, 350};
constexpr Point kFullScreenPattern = {640, 480};

bool IsStopped() {
  const KeyCode key = PollKey();
  return key == KeyCode::kEscape || key == KeyCode::kEnter;
}

// From `least` to `least + span`, the two ends half as often as the rest.
int Draw(Stage& stage, float span, float least = 0) {
  // With a span of 14 and a least of 1, a random number of 0.5 gives 14 * 0.5 + 1 = 8.
  return IntegerRounding(span * stage.random.Next() + least);
}

// Starts at 1 and so leaves out color 0, while AnyColor can draw in 0 and take out parts of what
// is already there.
int VisibleColor(Stage& stage) { return Draw(stage, 14, 1); }
int AnyColor(Stage& stage) { return Draw(stage, 15); }

// Lines through the middle, whose ends go once round the edge.
void Twist(Stage& stage, Point size) {
  do {
    // At least 1, since a step of 0 would keep both loops from ever advancing. The stop key is
    // only looked for after both edges are done.
    const int step = stage.random.OneTo(20);
    for (int y = 1; y <= size.y; y += step) {
      // The ends lie opposite each other: at y = 1 in a 740 x 350 pattern the line runs from (740,
      // 2) to (1, 349), with its middle at (370.5, 175.5), and the other lines share that middle.
      stage.canvas.Line({size.x, y + 1}, {1, size.y - y}, VisibleColor(stage));
    }
    for (int x = 1; x <= size.x; x += step) {
      stage.canvas.Line({x + 1, size.y}, {size.x - x, 1}, VisibleColor(stage));
    }
  } while (!IsStopped());
}

using Shape = void (Canvas::*)(Point, Point, int) const;

// False if the user stopped it.
bool Sweep(Stage& stage, Shape shape, int cycles, float step_span) {
  const auto [width, height] = kWindowPattern;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    // Never below 5, so the loops advance. A large step makes a sparse pass: 155 puts x at 1, 156,
    // 311, 466 and 621, and y at 1, 156 and 311, for eight shapes in all.
    const int step = Draw(stage, step_span, 5);
    for (int x = 1; x <= width; x += step) {
      (stage.canvas.*shape)({x, 0}, {width - x, height}, AnyColor(stage));
    }
    for (int y = 1; y <= height; y += step) {
      (stage.canvas.*shape)({width, y}, {0, height - y}, AnyColor(stage));
    }
    if (IsStopped()) return false;
  }
  return true;
}

}  // namespace

void LinePatternSaver(Stage& stage) {
  while (!IsStopped()) {
    // Braces are evaluated from left to right, so x is drawn before y. The color follows in the
    // next statement.
    const Point end = {Draw(stage, 740, 1), Draw(stage, 450, 1)};
    stage.canvas.Line({380, 190}, end, AnyColor(stage));
  }
}

void TwistingLineSaver(Stage& stage) { Twist(stage, kWindowPattern); }

void BoxesAndLinesSaver(Stage& stage) {
  // Once the boxes are stopped, && skips the lines and the loop ends, so one key press is enough.
  while (Sweep(stage, &Canvas::Rectangle, 150, 150) && Sweep(stage, &Canvas::Line, 100, 15)) {
  }
}

void LightFlashesSaver(Stage& stage) {
  for (;;) {
    const int step = Draw(stage, 15, 5);
    for (int i = 1; i <= 350; i += step) {
      // Asked before every rectangle, so a key takes effect in the middle of a pass.
      if (IsStopped()) return;
      // Spreads from the middle: i = 1 gives corners (381, 99) and (373, 231), and i = 101 gives
      // (481, -1) and (273, 331). Later ones reach beyond the viewport.
      stage.canvas.FilledRectangle({i + 380, 100 - i}, {374 - i, i + 230}, AnyColor(stage));
    }
  }
}

void RandomColorsSaver(Stage& stage) {
  int i = 0;
  do {
    stage.canvas.FilledRectangle({i + 120, 180 - i}, {670 - i, i + 180}, VisibleColor(stage));
    // The rectangle starts flat at i = 0, from (120, 180) to (670, 180), then gets taller and
    // narrower. At i = 275 both sides meet at x = 395, and after that the corners change sides.
    i = WrapAround(i + 1, 0, 320);
  } while (!IsStopped());
}

void RandomCirclesSaver(Stage& stage) {
  do {
    // Height and width have statements of their own, as the order of two draws within one division
    // would be open. Width is at least 1, so the ratio stays between 1/11 and 6.
    const auto height = static_cast<float>(Draw(stage, 5, 1));
    const auto width = static_cast<float>(Draw(stage, 10, 1));
    const int radius = Draw(stage, 260);
    stage.canvas.Circle({400, 180}, radius, height / width, AnyColor(stage));
  } while (!IsStopped());
}

void StarSaver(Stage& stage) {
  do {
    const Point end = {Draw(stage, 640), Draw(stage, 480)};
    stage.canvas.Line({320, 240}, end, VisibleColor(stage));
  } while (!IsStopped());
}

void BoxSaver(Stage& stage) {
  struct Nest {
    Point center;
    bool grows;
  };
  constexpr auto kNests = std::to_array<Nest>(
      {{{170, 320}, true}, {{170, 100}, false}, {{480, 100}, true}, {{480, 320}, false}});
  constexpr int kBoxes = 110;

  do {
    ClearScreen();
    for (const auto& [center, grows] : kNests) {
      for (int box = 1; box <= kBoxes; ++box) {
        // Growing nests take sizes 1 to 110, the others 111 - box, which is 110 down to 1. Size 1
        // around (170, 320) spans (119, 319) to (221, 321).
        const int size = grows ? box : kBoxes + 1 - box;
        stage.canvas.Rectangle({center.x - 50 - size, center.y - size},
                               {center.x + 50 + size, center.y + size}, VisibleColor(stage));
      }
    }
  } while (!IsStopped());
}

void TwistStarSaver(Stage& stage) { Twist(stage, kFullScreenPattern); }

}  // namespace diagnostics
