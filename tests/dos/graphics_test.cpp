/*
 * Drives the graphics screens of the real program in DOSBox and judges them by captured pictures.
 * Keys go in through the operator, which then waits until a picture satisfies a predicate or a
 * text appears, so no test depends on fixed delays. Each item must also lead back to its menu
 * before the next is chosen, because the following keys are meant for that menu.
 */
#include <set>

#include "tests/dos/fixture.h"

namespace test {
namespace {

using namespace main_menu;
using emulator::Rgb;
using Graphics = DosTest;

const Settings kFastPc = {{"cpu.cycles", "fixed 20000"}};

// Counts distinct colors, however many pixels each has; the set drops the duplicates.
size_t CountColors(const Image& image) {
  return std::set(image.pixels.begin(), image.pixels.end()).size();
}

// The rectangle around all the pixels in which two pictures differ, right of the labels.
std::array<int, 4> ChangedArea(const Image& before, const Image& after) {
  // Starts inside out, so the first differing pixel sets all four sides. Equal pictures leave it
  // as {640, 480, 0, 0}, which still passes the bounds check in the saver test. The loops follow
  // the size of `before`, so `after` must not be smaller.
  std::array area = {640, 480, 0, 0};
  for (int y = 0; y < before.height; ++y) {
    for (int x = 152; x < before.width; ++x) {
      if (before.At(x, y) == after.At(x, y)) continue;
      area = {std::min(area[0], x), std::min(area[1], y), std::max(area[2], x),
              std::max(area[3], y)};
    }
  }
  return area;
}

TEST_F(Graphics, EverySaverDrawsWhereItMayAndEnds) {
  StartDiagnostics({}, kFastPc);
  TypeAndWaitFor(kSavers, "FS Twist Star");
  const Image menu = pc->Capture();
  for (int saver = 0; saver < 9; ++saver) {
    SCOPED_TRACE(saver);
    pc->Type(Choose(saver));
    // Savers 0 to 5 draw in a viewport beside the menu, while 6 to 8 switch to a full screen of
    // 480 lines, where a comparison with the menu would mean nothing.
    if (saver >= 6) {
      pc->WaitForImage(
          [](const Image& image) { return image.height == 480 && CountColors(image) > 8; });
    } else {
      // Each of them reaches the top and the bottom of the viewport, and sooner or later its sides.
      pc->WaitForImage([&](const Image& image) {
        const std::array area = ChangedArea(menu, image);
        // Checked on every picture seen while waiting: nothing may change outside the viewport.
        // The wait itself ends only when a single picture touches all four sides.
        EXPECT_TRUE(area[0] >= 158 && area[1] >= 50 && area[2] <= 630 && area[3] <= 325);
        return area == std::array{158, 50, 630, 325};
      });
    }
    pc->Type(saver % 2 == 0 ? "{Esc}" : "{Enter}");
    // The menu has to return pixel for pixel; it is also the picture that the next saver is
    // compared with.
    pc->WaitForImage([&](const Image& image) { return image.pixels == menu.pixels; });
  }
  TypeAndWaitFor("{Esc}", kTitle);
}

TEST_F(Graphics, EveryColorBarItemShowsAndEnds) {
  constexpr Rgb kCrimson = 0xFF0041, kYellow = 0xFFFF55, kBlue = 0x0000FF;
  const auto shows_colors = [](size_t count) {
    return
        [count](const Image& image) { return image.width == 320 && CountColors(image) >= count; };
  };
  // Comparing whole vectors also checks the size, as only a picture of exactly 320 * 200 pixels
  // can be equal.
  const auto is_all = [](Rgb color) {
    return
        [color](const Image& image) { return image.pixels == std::vector<Rgb>(320 * 200, color); };
  };
  // Looks at both sides of each border between three bars: crimson up to x = 106, yellow from 107
  // to 213, blue from 214 to 319. Mixing y = 0 and y = 199 shows that bars reach from top to
  // bottom.
  const auto has_primary_bars = [&](const Image& image) {
    return image.width == 320 && image.At(106, 0) == kCrimson && image.At(107, 199) == kYellow &&
           image.At(213, 0) == kYellow && image.At(214, 0) == kBlue && image.At(319, 199) == kBlue;
  };
  // The returned predicate outlives this call, so it must hold `text` by value. It uses `pc` only
  // when called, which is why the table can be built before the machine is started.
  const auto reads = [&](const char* text) {
    return [this, text](const Image& image) { return pc->Read(image).Shows(text); };
  };
  // Keys that choose an item, the picture it must show, and the keys that leave it. Where the last
  // are empty, the item only changes a setting and the menu stays open.
  const std::tuple<std::string, std::function<bool(const Image&)>, const char*> items[] = {
      {Choose(0, 0), reads("color:  104"), "{Esc}"},
      {Choose(1, 0), reads("Vertical"), ""},
      {Choose(0, 1), reads("Colors:"), "{Esc}{Esc}"},
      {Choose(1, 1), reads("Horizontal"), ""},
      {Choose(0, 2), reads("color:"), "{Esc}{Esc}"},
      {Choose(1, 2), reads("Scan Speed Factor:  5"), "{Esc}"},
      {Choose(2, 0), shows_colors(230), " "},
      {Choose(2, 1), shows_colors(22), " "},
      {Choose(2, 2), shows_colors(6), " "},
      {Choose(3, 0), has_primary_bars, " "},
      {Choose(3, 1) + "{Up}", reads("Color :  247"), "{Esc}"},
      {Choose(3, 2),
       [&](const Image& image) { return CountColors(image) > 4 && !reads("Color")(image); },
       "{Esc}{Esc}"},
      {Choose(4, 0) + "  ", is_all(kBlue), "{Esc}"},
      {Choose(4, 1), is_all(0xFFFFFF), " "},
      {Choose(4, 2), is_all(0), " "},
      {Choose(6, 0), reads("deguassing"), " "},
  };
  StartDiagnostics({}, kFastPc);
  pc->Type(kColorBars);
  for (const auto& [keys, is_shown, leaving_keys] : items) {
    SCOPED_TRACE(keys);
    pc->Type(keys);
    pc->WaitForImage(is_shown);
    TypeAndWaitFor(leaving_keys, "In Use:");
  }
}

TEST_F(Graphics, AModeThatTheAdapterLacksLeadsBackToTheMenu) {
  // The error comes at different depths: CGA fails on opening the saver menu, but EGA opens it and
  // fails only at saver 6, the first that needs 480 lines.
  const std::pair<const char*, std::string> cases[] = {{"cga", kSavers},
                                                       {"ega", kSavers + Choose(6)},
                                                       {"ega", kColorBars + "{Enter}"},
                                                       {"hercules", kCalendar}};
  for (const auto& [machine, keys] : cases) {
    StartDiagnostics({}, {{"dosbox.machine", machine}});
    TypeAndWaitFor(keys, "Illegal function call");
    pc->WaitFor(kTitle);
  }
}

TEST_F(Graphics, TheTextToolsRunAndReturn) {
  StartDiagnostics();
  EXPECT_EQ(TypeAndWaitFor(kCalendar, "Sun Mon Tue").columns, 40);
  TypeAndWaitFor("e" + kBenchmark + Choose(0, 2) + "{Enter 3}", "Computed Time:");
  // "DAY, " ends the name of every weekday, so the wait works on whatever day the test runs.
  TypeAndWaitFor("{Esc}" + kClock, "DAY, ");
  pc->Type(" " + kBurnIn);
  pc->WaitForImage([&](const Image& image) { return pc->Read(image).Shows("ET: "); });
  const TextScreen keyboard = TypeAndWaitFor("{Esc}" + kKeyboard + "{F11}{PgDn}", "PAGE DOWN");
  EXPECT_EQ(emulator::TextColorOf(keyboard.At(3, 69).foreground), 14);
  TypeAndWaitFor("{Alt+X}", kTitle);
}

}  // namespace
}  // namespace test
