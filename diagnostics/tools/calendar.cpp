/*
 * Shows one month at a time on a 40-column screen, with today boxed if it falls in that month.
 * Calendar first shows the clock's month, then alternates between WantsAnotherMonth and
 * AskForMonth until the user ends it. A month travels as "MM/YY" text, whether it comes from the
 * clock or the keyboard, so DrawMonth has a single way in.
 */
#include "common/console.h"
#include "common/keyboard.h"
#include "common/line_editor.h"
#include "diagnostics/tools/gregorian.h"
#include "diagnostics/tools/tools.h"

namespace diagnostics {
namespace {

constexpr TextColor kCalendarColor{15, 1};
constexpr TextColor kTodayColor{13, 1};

constexpr Picture kTodayBox =
    uR"(
╔══╗
║  ║
╚══╝
)"_picture;

// "MM/YY", in the century of the clock. Any separator will do.
struct MonthYearText {
  std::string_view Month() const { return First(text, 2); }
  std::string_view Year() const { return After(text, 3); }

  FixedText<5> text;
};

// The number that a text begins with, or 0.
int LeadingNumber(std::string_view text) {
  text = TrimBlanks(text);
  // Has to come first, as its own statement: it takes the sign off the text, so that the digits
  // are in front for TakeDigits.
  const int sign = TakeSign(text);
  return sign * TakeDigits(text);
}

// Days run through cells of seven to a week, two rows and four columns apart. If the 1st is a
// Wednesday, it has cell 3 and goes to row 5, column 20; the 5th has cell 7 and starts row 7. A
// boxed_day of 0 matches no day.
void DrawDays(Date first, int boxed_day) {
  const int blank_cells = DayOfWeek(first);
  for (int day = 1; day <= DaysInMonth(first.year, first.month); ++day) {
    const int cell = blank_cells + day - 1;
    const ScreenPosition at(5 + cell / 7 * 2, 8 + cell % 7 * 4);
    SetColor(day == boxed_day ? kTodayColor : kCalendarColor);
    // The box goes first, because its blank middle would wipe out the number. It fits in the gaps
    // between neighbouring days.
    if (day == boxed_day) PrintPicture(at.Moved(-1, -1), kTodayBox);
    PrintAt(at, Masked("##", static_cast<float>(day)));
  }
  SetColor(kCalendarColor);
}

void DrawBorder() {
  constexpr Repeat kEdge{u'─'_pc, 27};
  PrintAt({2, 6}, u'┌'_pc, kEdge, u'┐'_pc);
  for (int row = 3; row <= 16; ++row) {
    PrintAt({row, 6}, u'│'_pc);
    PrintAt({row, 34}, u'│'_pc);
  }
  PrintAt({17, 6}, u'└'_pc, kEdge, u'┘'_pc);
}

void DrawMonth(const MonthYearText& shown) {
  const Date today = Today();
  // Two digits of year are read in the clock's century: with a clock in 2031, "05/99" is May 2099.
  const int century = today.year / 100;
  const Date first = {.year = century * 100 + LeadingNumber(shown.Year()),
                      .month = LeadingNumber(shown.Month()),
                      .day = 1};
  const bool holds_today = first.year == today.year && first.month == today.month;

  ClearScreen();
  PrintAt({1, 17}, First(kMonthNames[first.month - 1], 3), ' ', Digits(century), shown.Year());
  PrintAt({3, 7}, "Sun Mon Tue Wed Thu Fri Sat");
  DrawDays(first, holds_today ? today.day : 0);
  DrawBorder();
  PrintAt({18, 15}, "Press Key To");
  PrintAt({20, 15}, "C-Change Month");
  PrintAt({21, 15}, "E-End Program");
  PrintAt({23, 15}, "Which: ");
}

MonthYearText AskForMonth() {
  for (;;) {
    ClearScreen();
    MoveCursor({4, 1});
    const Text line = WholeLineInput(ScreenColumns(), "  Enter Month/Year Please MM/YY: ");
    const MonthYearText entry{FixedText<5>(line)};
    const int month = LeadingNumber(entry.Month());
    // DrawMonth indexes kMonthNames with the month less 1, so a month outside 1 to 12 must not get
    // through. Text without digits reads as month 0 and is refused too.
    if (line.size() == 5 && month >= 1 && month <= 12 && LeadingNumber(entry.Year()) >= 0) {
      return entry;
    }
    Print("Invalid date entry, try again!");
    Wait(1);
  }
}

bool WantsAnotherMonth() {
  ShowCursor();
  const KeyCode key = AwaitOneOf({KeyOf('C'), KeyOf('E'), KeyCode::kEnter});
  HideCursor();
  // E and Enter both give false, which ends the calendar.
  return key == KeyOf('C');
}

}  // namespace

void Calendar() {
  SetScreenMode(VideoMode::kText40);
  SetColor(kCalendarColor);
  SetBorderColor(kCalendarColor.background);

  const Date today = Today();
  DrawMonth({Join<FixedText<5>>(TwoDigits(today.month), '/', TwoDigits(today.year))});
  while (WantsAnotherMonth()) DrawMonth(AskForMonth());
  // The calendar has switched to 40 columns, so the caller gets its 80-column mode back.
  SetScreenMode(VideoMode::kText80);
}

}  // namespace diagnostics
