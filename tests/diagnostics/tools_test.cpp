/*
 * Runs the diagnostics program's tools on a simulated PC and checks their screens, sounds and
 * saved files. A test sets the clock if the tool depends on it, opens the tool from the menu, and
 * then alternates between typing keys, letting time pass and reading text cells, pixels or queued
 * notes. The steps of one test share one PC, so later checks depend on the state that earlier keys
 * left behind. The Gregorian test needs no PC and compares plain date functions with the C++
 * calendar.
 */
#include <algorithm>

#include "common/random.h"
#include "diagnostics/tools/gregorian.h"
#include "tests/fake_pc/fixture.h"

namespace test {
namespace {

using namespace main_menu;
using namespace std::chrono;
using Tools = FakePcTest;
using platform::VideoMode;

TEST(Gregorian, AgreesWithTheHostCalendar) {
  // Covers January 1900 to December 2100, so both kinds of century year are met: 1900 and 2100
  // have no February 29, but 2000 has one. Adding a month to a year_month carries into the next
  // year.
  for (year_month month = 1900y / 1; month < 2101y / 1; month += months(1)) {
    const Date first = {static_cast<int>(month.year()), static_cast<int>(unsigned{month.month()}),
                        1};
    // c_encoding() counts from Sunday as 0 to Saturday as 6, so DayOfWeek must use the same
    // numbering.
    ASSERT_EQ(diagnostics::DayOfWeek(first), weekday(month / 1).c_encoding());
    ASSERT_EQ(DaysInMonth(first.year, first.month), unsigned{(month / last).day()});
  }
}

// A two-digit year takes its century from the PC's clock: 00 means 2000 while the clock says 2026,
// and 1900 once it says 1995. February shows which was used, since its last week ends on 29 in
// 2000 and on 28 in 1900.
TEST_F(Tools, TheCalendarKeepsToTheCenturyOfTheClock) {
  pc.SetClock(2026y / 12 / 21, 12h);
  Open(kCalendar);
  EXPECT_EQ(pc.Read(1, 17) + pc.Read(11, 7, 9), "DEC 2026 20 ║21║");
  pc.Type("c02-00{Enter}");
  EXPECT_EQ(pc.Read(1, 17) + pc.Read(13, 7, 27), "FEB 2000 27  28  29");

  pc.SetClock(1995y / 1 / 1, 12h);
  // Only the first entry starts with the c that asks for a date; the later ones are typed straight
  // after a refusal, so the prompt must still be open.
  for (const char* refused : {"c13/95", "1/95", "01/-9"}) {
    pc.Type(refused + std::string("{Enter}"));
    pc.Pass(900ms);
    EXPECT_EQ(pc.Read(5), "Invalid date entry, try again!") << refused;
  }
  pc.Type("02/00{Enter}");
  EXPECT_EQ(pc.Read(1, 17) + pc.Read(13, 7, 27), "FEB 1900 25  26  27  28");
  pc.Type("xe");
  EXPECT_EQ(pc.display.mode, VideoMode::kText80);
}

TEST_F(Tools, TheClockChimesEachQuarterOnce) {
  struct Case {
    seconds start;
    int phrase_notes;
    int strokes;
    int ticks;
  };
  // Without a chime, 39 seconds give 40 ticks: one at the start and one per second. A longer chime
  // leaves fewer, from 38 beside 4 notes to 18 beside 16 notes and 13 strokes. Strokes follow the
  // 24-hour clock, so 13:00 has 13, while midnight has 12 and not 0. Starting exactly on a quarter
  // sounds nothing.
  const Case cases[] = {{9h + 14min + 58s, 4, 0, 38},    {9h + 29min + 58s, 8, 0, 35},
                        {9h + 44min + 58s, 12, 0, 33},   {12h + 59min + 58s, 16, 13, 18},
                        {23h + 59min + 58s, 16, 12, 19}, {9h + 15min, 0, 0, 40}};
  for (const auto& [start, phrase_notes, strokes, ticks] : cases) {
    SCOPED_TRACE(start.count());
    StartDiagnostics();
    pc.SetClock(2028y / 2 / 28, start);
    pc.notes.clear();
    pc.Type(kClock);
    pc.Pass(39s);
    const std::vector<int> pitches = pc.Pitches();
    const auto count = [&](int hertz) { return std::ranges::count(pitches, hertz); };
    EXPECT_EQ(count(262), strokes);
    EXPECT_EQ(count(659) + count(523) + count(587) + count(392), phrase_notes);
    EXPECT_EQ(count(5000) + count(2000), ticks);
    EXPECT_EQ(pitches.front(), 5000);
  }
}

TEST_F(Tools, TheClockGoesOnDrawingThroughTheMidnightChime) {
  StartDiagnostics();
  pc.SetClock(2028y / 2 / 29, 24h - 2s);
  pc.Type(kClock);
  pc.Pass(1700ms);
  EXPECT_EQ(pc.Read(22, 3, 76),
            "02-29-2028                TUESDAY, FEBRUARY 29, 2028               23:59:59");
  // By now 5.1 s have passed since 23:59:58, so the time is 00:00:03 and the leap day has given
  // way to March 1, although the chime has hardly begun.
  pc.Pass(3400ms);
  EXPECT_EQ(pc.Read(22, 3, 76),
            "03-01-2028                WEDNESDAY, MARCH 01, 2028                00:00:03");
  // One row through the large digits of 00:00:03: each 0 shows two bars, each colon one, and the 3
  // only its right side.
  EXPECT_EQ(pc.Read(11, 2, 78),
            "  ██    ██  ██    ██    ██    ██    ██  ██    ██    ██    ██    ██        ██");
  // Leaving must also drop the rest of the chime, or it would sound on in the menu.
  pc.Type(" ");
  EXPECT_EQ(pc.PendingNotes(), 0);
}

TEST_F(Tools, TheBenchmarkMeasuresSavesAndClears) {
  Open(kBenchmark + "{Enter}");
  EXPECT_THAT(pc.Read(10), HasSubstr("out of range"));
  EXPECT_THAT(pc.Pitches(), ElementsAre(800, 800));
  pc.Pass(3100ms);

  // 78 columns of two steps, and each step's poll takes 5 ms.
  pc.Type(Choose(0, 2) + "2.5{Enter}{Enter}{Enter}");
  pc.Pass(1s);
  EXPECT_EQ(pc.Read(10, 2, 78),
            " CPU Tests: 2.5  Time Divider: 100  Graph Divider: 50  Computed Time: .78");
  EXPECT_EQ(pc.Read(14, 16, 2) + pc.Read(16, 65, 4), "▓▒ 75");

  pc.Type("{Enter}" + Choose(0, 1));
  pc.Pass(2100ms);
  EXPECT_EQ(File("PROG.DAT"), "2.5,100,50,14,1\r\n");
  pc.Type(Choose(1, 0));
  EXPECT_EQ(File("PROG.DAT"), "");
  pc.Type(Choose(1, 1) + "{Enter}{Esc}{Esc}" + kColorChart + "{Esc}");
  // The file was empty a moment ago, so leaving the color chart writes all five values from
  // memory, and the first is back from 2.5 to 50.
  EXPECT_EQ(File("PROG.DAT"), "50,100,50,14,1\r\n");
}

TEST_F(Tools, TheBurnInGridTakesItsDrawsAndItsPause) {
  Open(kBurnIn);  // two passes are drawn before the program is idle
  // Replays the program's own random numbers, so it must ask for as many, in the same range and
  // order. The screen shows the second pass, hence the offset of 138: draw 43 is draws[180].
  RandomSequence random;
  std::vector<std::string> draws;
  for (int i = 0; i < 2 * 138; ++i) draws.push_back(' ' + std::to_string(random.OneTo(998)) + ' ');
  for (const auto& [draw, row, column] :
       {std::tuple(1, 2, 9), {43, 22, 22}, {93, 2, 61}, {137, 22, 74}}) {
    EXPECT_THAT(pc.Read(row, column, 5) + ' ', testing::StartsWith(draws[138 + draw - 1])) << draw;
  }
  pc.Type("{Up}");
  EXPECT_THAT(pc.notes, IsEmpty());
  pc.Type("{Down 45}");
  EXPECT_EQ(pc.Read(1, 3, 3), " 39");
  EXPECT_EQ(pc.notes.back().slices, 39 * platform::kSlicesPerTick);
}

TEST_F(Tools, TheKeyboardTestLightsKeysAndShowsTheLastCodesAlone) {
  Open(kKeyboard + "z|\"{F12}{Del}z{Backspace}");
  EXPECT_EQ(pc.Read(15, 17, 1) + pc.Read(9, 74, 1) + pc.Read(12, 65, 2) + pc.Read(21, 20, 10),
            "z|''BACKSPACE");
  EXPECT_EQ(pc.AttributeAt(3, 74), 0x3E);
  // Codes appear as characters too: 8 is ◘ in the PC's character set. The z before it had the
  // longer code 122, whose digits must not remain.
  EXPECT_EQ(pc.Read(20, 56, 20), "AsCII: 8   SCAN:  ◘");

  pc.Type("{Alt+T}0{Enter}");
  pc.notes.clear();
  pc.Type("{Home}");
  // Home has no ASCII code, so that is 0, and its scan code 71 is shown as the letter G.
  EXPECT_EQ(pc.Read(20, 56, 20), "AsCII: 0   SCAN:   G");
  EXPECT_THAT(pc.Pitches(), ElementsAre(3000));
  pc.Type("{Alt+T}-1{Enter}");
  EXPECT_THAT(Screen(), HasSubstr("Illegal function call"));
}

TEST_F(Tools, TheScansStepWrapAndPause) {
  Open(kColorBars + "{Enter}{Up 20}");
  EXPECT_EQ(pc.Read(21), "color:  251");
  EXPECT_EQ(pc.display.PixelAt(319, 199), 251);
  pc.Type("{Down}");
  EXPECT_EQ(pc.display.PixelAt(319, 40), 2);

  pc.Type("{Esc}" + Choose(1, 2) + "{Down 6}");
  EXPECT_THAT(pc.Read(21), HasSubstr("Factor:  10"));
  pc.Type("{Esc}" + Choose(1, 0) + Choose(0, 1) + "{Esc}");
  const int paused_at = pc.display.PixelAt(0, 0);
  pc.Pass(1s);
  // The paused picture holds five colors, from paused_at on the left to paused_at + 4 on the
  // right, and a second later it has not moved on.
  EXPECT_EQ(pc.display.PixelAt(319, 0), paused_at + 4);
  // Both keys are waiting when the scan resumes, so it draws a single picture and pauses again.
  // That picture starts with the color after the last one, paused_at + 5.
  pc.TypeAhead("{Enter}{Esc}");
  EXPECT_EQ(pc.display.PixelAt(0, 0), paused_at + 5);
  pc.Type("{Esc}");
  EXPECT_THAT(pc.Read(21), HasSubstr("Vertical"));
  pc.Type(Choose(0, 2) + "{Esc}");
  EXPECT_THAT(pc.Read(13), HasSubstr("Colors:"));  // the random scan clears for every picture
}

}  // namespace
}  // namespace test
