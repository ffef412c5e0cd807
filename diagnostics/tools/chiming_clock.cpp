/*
 * Shows the time in large digits, ticks once a second and chimes on the quarter hours, until a key
 * is pressed. ChimingClock polls the clock and acts when the time text changes: it redraws the
 * digits that differ, the date if the day is new, and then passes the time to Chimes. Chimes keeps
 * the state that stops ticks from getting into a chime that is still playing.
 */
#include <array>

#include "common/console.h"
#include "common/framed_page.h"
#include "common/keyboard.h"
#include "common/sound.h"
#include "diagnostics/tools/gregorian.h"
#include "diagnostics/tools/tools.h"

namespace diagnostics {
namespace {

constexpr Picture kClockDigitGlyphs =
    uR"(
│████████│  ███   │████████│████████│██    ██│████████│████████│████████│████████│████████│  │
│██    ██│   ██   │██    ██│██    ██│██    ██│██      │██    ██│██    ██│██    ██│██    ██│  │
│██    ██│   ██   │      ██│      ██│██    ██│██      │██      │      ██│██    ██│██    ██│██│
│██    ██│   ██   │████████│████████│████████│████████│████████│      ██│████████│████████│  │
│██    ██│   ██   │██      │      ██│      ██│      ██│██    ██│      ██│██    ██│      ██│██│
│██    ██│   ██   │██    ██│██    ██│      ██│██    ██│██    ██│      ██│██    ██│██    ██│  │
│████████│ ██████ │████████│████████│      ██│████████│████████│      ██│████████│████████│  │
)"_picture;

// Excludes the separator, so glyphs start 9 columns apart in the picture.
constexpr int kDigitWidth = 8;
constexpr int kGlyphTop = 9;

// Where each character of the time text is drawn.
constexpr std::array<int8_t, 8> kGlyphColumns = {4, 14, 26, 32, 42, 54, 60, 70};

constexpr std::array kWeekdayNames = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                      "THURSDAY", "FRIDAY", "SATURDAY"};

constexpr std::string_view kChimePhraseA = "MbMLP14O4EO4CDO3G";
constexpr std::string_view kChimePhraseB = "MbMLP14O3GO4DEC";

// What the clock sounds: a tick each second, unless a chime is still playing.
class Chimes {
 public:
  // A chime is armed in the minute before and after its quarter, so it sounds only once, and
  // not at all if the clock is opened within that quarter's minute.
  void Follow(TimeOfDay time) {
    const int past_quarter = time.minute % 15;
    if (chime_armed_ && past_quarter == 0) QuarterChime(time);
    if (past_quarter == 1 || past_quarter == 14) chime_armed_ = true;
  }

  void SecondTick() {
    // Counts down once per displayed second while a chime plays, since a tone would have to wait
    // for it.
    if (tick_suppress_count_ > 0) {
      --tick_suppress_count_;
      return;
    }
    Tone(is_low_tick_next_ ? 2000 : 5000, 1);
    is_low_tick_next_ = !is_low_tick_next_;
  }

 private:
  // Plays one phrase per quarter, two of them at half past, and four on the hour followed by the
  // strokes. The hour is struck on a 24-hour count: 15 strokes at 15:00, and 12 at midnight.
  void QuarterChime(TimeOfDay time) {
    constexpr std::array<int8_t, 4> kSecondsOfPhrases = {2, 5, 7, 9};
    const int phrases = time.minute == 0 ? 4 : time.minute / 15;
    const int strokes = time.minute != 0 ? 0 : time.hour == 0 ? 12 : time.hour;

    MusicPlayer player;
    for (int i = 0; i < phrases; ++i) player.Play(i % 2 == 0 ? kChimePhraseA : kChimePhraseB);
    if (strokes > 0) player.Play("mbP2");
    for (int i = 0; i < strokes; ++i) player.Play("MBO3CN0");

    chime_armed_ = false;
    is_low_tick_next_ = false;
    // The seconds the phrases take, plus one per stroke. At 10:30 that is 5 ticks left out; at
    // 12:00 it is 9 + 12 = 21.
    tick_suppress_count_ = kSecondsOfPhrases[phrases - 1] + strokes;
  }

  bool chime_armed_ = false;
  bool is_low_tick_next_ = false;
  int tick_suppress_count_ = 0;
};

void DrawFace() {
  ScreenReset({1, 3});
  DrawFrame(23);
  PrintAt({2, 9}, "D  i  g  i  t  a  l      C  o  m  p  u  t  e  r      T  i  m  e");
  PrintAt({5, 14}, "24 Hour Format, With Hour, Minute, and Second Chimes");
  PrintParagraph(18, R"(
               K e s t r e l    A m b e r    N e t w o r k s
      Systems, Upgrades, Service: 7 Days/Week 8 AM to 10 PM, 555-0147
)");
}

// The colon follows the digits, in the character set as in the picture.
void DrawClockDigit(int column, char character) {
  // The glyph for '0' starts at offset 1, past the first separator, and the one for ':' at 1 + 10
  // * 9 = 91.
  const int start = 1 + (character - '0') * (kDigitWidth + 1);
  for (int row = 1; row <= kClockDigitGlyphs.height; ++row) {
    const std::string_view glyphs = After(kClockDigitGlyphs.Row(row), start);
    // Cutting at the next separator, not at kDigitWidth, lets the colon be 2 columns wide.
    PrintAt({kGlyphTop + row - 1, column}, First(glyphs, glyphs.find(u'│'_pc)));
  }
}

void DrawTime(std::string_view time, std::string_view drawn) {
  for (size_t i = 0; i < kGlyphColumns.size(); ++i) {
    // The test for empty comes first, because on the first pass there are no drawn characters to
    // index.
    if (drawn.empty() || time[i] != drawn[i]) DrawClockDigit(kGlyphColumns[i], time[i]);
  }
  PrintAt({22, 70}, time);
}

void DateLine(Date date) {
  // The blanks wipe the old weekday and month, which may be longer than the new ones.
  PrintAt({22, 3}, DateText(date), Blanks(55));
  PrintAt({22, 29}, kWeekdayNames[DayOfWeek(date)], ", ", kMonthNames[date.month - 1], ' ',
          TwoDigits(date.day), ", ", Digits(date.year));
}

}  // namespace

void ChimingClock() {
  DrawFace();
  Chimes chimes;
  ShortText last_drawn_digits;
  Date last_drawn_day = {};
  do {
    // Read once per turn, so the digits shown and the chime go by the same moment.
    const TimeOfDay now = Now();
    const ShortText time = TimeText(now);
    // In a do loop, continue goes on to the condition, so the keyboard is still polled while the
    // second lasts.
    if (time == std::string_view(last_drawn_digits)) continue;
    DrawTime(time, last_drawn_digits);
    last_drawn_digits = time;
    // The empty date differs from a real one, so the first turn prints the date line.
    if (const Date today = Today(); today != last_drawn_day) DateLine(last_drawn_day = today);
    // Must precede SecondTick, so that a chime begun now also silences this second's tick.
    chimes.Follow(now);
    chimes.SecondTick();
  } while (PollKey() == KeyCode::kNone);
  StopSound();  // or the next tone would wait for the rest of a chime
}

}  // namespace diagnostics
