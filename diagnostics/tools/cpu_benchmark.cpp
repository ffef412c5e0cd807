#include <array>
#include <climits>
#include <optional>

#include "common/clock.h"
#include "common/frame_cursor_menu.h"
#include "common/framed_page.h"
#include "common/keyboard.h"
#include "common/line_editor.h"
#include "common/sound.h"
#include "diagnostics/tools/tools.h"

namespace diagnostics {
namespace {

constexpr Picture kScreen =
    uR"(
╔══════════════════════════════════════════════════════════════════════════════╗
║  P  r  o  g  r  a  m  a  b  l  e      C  p  u     B  e  n  c  h  m  a  r  k  ║
╠══════════════════════════════════════════════════════════════════════════════╣
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
╠══════════════════════════════════════════════════════════════════════════════╣
║                                                                              ║
╠═════════════════════════ Main Processor Performance Scale ═══════════════════╣
║100    90      80      70      60      50      40      30      20     10     0║
║├──────┼───────┼───────┼───────┼───────┼───────┼───────┼───────┼──────┼──────┤║
║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║
╠══════════════════════════════════════════════════════════════════════════════║
║  <Enter>   <Arrows>   <Esc>    Computer Rated Speed Index:                   ║
╠═══════════════════════════ Calculation Progress Scale ═══════════════════════╣
║0     10      20      30      40      50      60      70      80     90    100║
║├──────┼───────┼───────┼───────┼───────┼───────┼───────┼───────┼──────┼──────┤║
║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║
╚══════════════════════════════════════════════════════════════════════════════╝
)"_picture;

struct RowColor {
  int8_t row;
  int8_t foreground;
};

constexpr auto kRowColors =
    std::to_array<RowColor>({{2, 14}, {12, 2}, {13, 6}, {14, 11}, {18, 2}, {19, 6}, {20, 11}});

constexpr HelpPage kBenchmarkInstructions = {
    .title = "",
    .lines = R"(
  This programable benchmark program has three programable inputs, the first
 is the Cpu Test range, this controls the number of tests run on the computer
 the higher the rating the better the accuracy of the tests but the longer
 the tests will take, the next input is in the time divider, this controls
 accuracy of the comparisons made between different cpu, (higher results in a
 wider range of cpu graphing (8088 to pentium vs 286 to 486), and the graph
 divider makes sure the information will be graphed within the range of the
 graphic limits of the program. Find a set of values that give good accuracy
 and with a reading around midway on the graph, then save the specs for
 future testing of your systems speed (as Compared with the first score.)
)",
    .bottom_row = 23,
};

enum class BenchmarkAction { kCalculate, kSave, kInputs, kClear, kRestore, kInstructions };

constexpr Grid kGrid = {.first_label = {5, 4}, .rows = 2, .columns = 3};

constexpr std::array kLabels = {
    "  Calculate CPU Speed  ", "Save Programable Inputs", "  Programable Inputs   ",
    "  Clear Saved Inputs   ", "   Restore Settings    ", "  Program Instruction  ",
};

struct Input {
  using Setting = float(ProgramSettings::*);

  Setting setting;
  float default_value;
  const char* prompt;
};

constexpr auto kInputs = std::to_array<Input>({
    {&ProgramSettings::cpu_multiplier, 50, "Enter CPU Calculation Multiplier [ Enter=50 ]  >"},
    {&ProgramSettings::cpu_time_divider, 100, "Enter CPU Time Divider           [ Enter=100 ] >"},
    {&ProgramSettings::graph_divider, 50, "Enter Graph Divder               [ Enter=50 ]  >"},
});

constexpr int kMessageRow = 10;
constexpr int kInputColumn = 60;
constexpr int kLongestBar = 79;
constexpr TextColor kNoticeColor{4, 7};
constexpr char kBarGlyph = u'▓'_pc;

void DrawScreen() {
  SetColor(kPageColor);
  PrintPicture({1, 1}, kScreen);
  for (const auto [row, foreground] : kRowColors) {
    PrintAt({row, kPageColumn}, TextColor{foreground, 7},
            First(After(kScreen.Row(row), 1), kPageWidth));
  }
}

void ShowMessage(TextColor color, std::string_view message) {
  PrintAt({kMessageRow, kPageColumn}, color, Blanks(kPageWidth));
  PrintAt({kMessageRow, kPageColumn}, message);
}

// The work that is timed is the console's own: nothing else may be done in here.
// False if Esc stopped it.
bool FillProgressBar(int steps_per_column) {
  for (int column = kPageColumn; column < kPageColumn + kPageWidth; ++column) {
    for (int step = 0; step < steps_per_column; ++step) {
      MoveCursor({20, column});
      SetForeground(14);
      PrintLine(kBarGlyph);
      SetForeground(4);
      if (PollKey() == KeyCode::kEscape) return false;
    }
  }
  return true;
}

std::optional<float> TimeProgressBar(float cpu_multiplier) {
  const int steps = static_cast<int>(std::clamp(cpu_multiplier, 0.0F, 1E9F));
  const int start = platform::HundredthsSinceMidnight();
  if (!FillProgressBar(steps)) return std::nullopt;
  return static_cast<float>(platform::HundredthsSinceMidnight() - start) / 100;
}

// Nothing if it is out of range.
std::optional<int> PerformanceBarLength(float seconds, const ProgramSettings& settings) {
  const float divisor = settings.cpu_time_divider * settings.graph_divider;
  if (divisor == 0) return std::nullopt;
  const float length = seconds * 100'000 / divisor;
  if (length < 1 || length >= kLongestBar + 1) return std::nullopt;
  return static_cast<int>(length);
}

void ShowResult(const ProgramSettings& settings, float seconds, int16_t bar_length) {
  const int rated_speed_index = 90 - bar_length;
  ShowMessage({8, 7}, " CPU Tests:");
  Print(settings.cpu_multiplier, " Time Divider:", settings.cpu_time_divider,
        " Graph Divider:", settings.graph_divider, " Computed Time:", seconds);
  PrintAt({14, kPageColumn}, TextColor{14, 7}, Repeat{kBarGlyph, bar_length});
  PrintAt({16, 65}, kPageColor, rated_speed_index);
}

// False when the user leaves the benchmark; so also in `Perform` and `ChooseAndPerform`.
bool Calculate(const ProgramSettings& settings) {
  ShowMessage(kNoticeColor,
              "   Calculating Computer Speed as Instructed by Menu Programing Specification.");
  const std::optional<float> seconds = TimeProgressBar(settings.cpu_multiplier);
  if (!seconds) return true;

  const std::optional<int> bar_length = PerformanceBarLength(*seconds, settings);
  if (!bar_length) {
    Beep();
    Beep();
    ShowMessage(kNoticeColor,
                " Calculation Programed Specifications out of range, Reenter Specifications..");
    Wait(3);
    return true;
  }
  ShowResult(settings, *seconds, *bar_length);
  return AwaitOneOf({KeyCode::kEnter, KeyCode::kEscape}) == KeyCode::kEnter;
}

void AskForInputs(ProgramSettings& settings) {
  for (const Input& input : kInputs) {
    ShowMessage(kPageColor, input.prompt);
    MoveCursor({kMessageRow, kInputColumn});
    const float typed = PromptedNumber(kScreenColumns - kInputColumn);
    settings.*input.setting = typed == 0 ? input.default_value : typed;
  }
}

void Save(const ProgramSettings& settings) {
  ShowMessage(kPageColor, " Saving Programable Information into file Prog.Dat .....");
  Wait(1);
  WriteProgramSettings(settings);
  Wait(1);
}

bool Perform(BenchmarkAction action, ProgramSettings& settings) {
  switch (action) {
    case BenchmarkAction::kInputs: AskForInputs(settings); [[fallthrough]];
    case BenchmarkAction::kCalculate: return Calculate(settings);
    case BenchmarkAction::kSave: Save(settings); break;
    case BenchmarkAction::kClear: ClearProgramSettings(); break;
    case BenchmarkAction::kRestore:
      for (const Input& input : kInputs) settings.*input.setting = input.default_value;
      break;
    case BenchmarkAction::kInstructions:
      ShowHelpPage(kBenchmarkInstructions);
      ScreenReset();
      break;
  }
  return true;
}

bool ChooseAndPerform(ProgramSettings& settings) {
  const auto print_label = [](int cell) { Print(kPageColor, kLabels[cell]); };
  FrameCursorMenu cursor(kGrid, kNoticeColor, print_label);
  DrawScreen();
  cursor.Show();
  if (!cursor.Choose()) return false;
  return IsChoiceWithdrawn() || Perform(BenchmarkAction{cursor.Cell()}, settings);
}

}  // namespace

void CpuBenchmark(ProgramSettings& settings) {
  ScreenReset();
  ClearWindow();
  while (ChooseAndPerform(settings)) {
  }
}

}  // namespace diagnostics
