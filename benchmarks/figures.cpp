// Measures the real executables on the reference PC, and prints each figure beside its target
// and the machine's limit. All times are the guest's own, so they do not depend on the host.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <random>

#include "benchmarks/dos/primitives.h"
#include "emulator/operator.h"
#include "tests/programs.h"

namespace {

using namespace emulator;
using namespace test;

// The bound of NaN makes both comparisons in Report false, so a figure without a target can never
// count as missed.
struct Target {
  const char* relation = "";
  double bound = NAN;
};

Target AtMost(double bound) { return {"<=", bound}; }
Target AtLeast(double bound) { return {">=", bound}; }

int misses = 0;

std::string Shown(double value) {
  if (std::isnan(value)) return "";
  std::array<char, 32> text;
  std::snprintf(text.data(), text.size(), value < 100 ? "%.1f" : "%.0f", value);
  return text.data();
}

void Report(const std::string& what, double value, const char* unit, Target target = {},
            double limit = NAN) {
  // Only the first character decides: AtMost gives '<' and misses above its bound, AtLeast gives
  // '>' and misses below it. A value exactly on the bound passes.
  const bool is_missed = *target.relation == '<' ? value > target.bound : value < target.bound;
  if (is_missed) ++misses;
  std::printf("%-46s %8s %-10s %2s %-7s %7s%s\n", what.c_str(), Shown(value).c_str(), unit,
              target.relation, Shown(target.bound).c_str(), Shown(limit).c_str(),
              is_missed ? "  MISSED" : "");
  std::fflush(stdout);
}

// The median of three: `keys` are timed by their last, and `back` undoes them.
double Time(Operator& pc, const std::string& keys, const std::string& back = "") {
  std::array<double, 3> laps;
  for (double& lap : laps) {
    // Only this lap is kept. The keys in `back` restore the state that the next lap starts from,
    // and their own time is dropped.
    lap = pc.Type(keys);
    pc.Type(back);
  }
  std::ranges::sort(laps);
  // Laps of 90, 14 and 15 ms give 15, so a single slow one does not count.
  return laps[1];
}

// Every field filled with words, in letters as frequent as in English.
void WriteBook(const Path& folder, int records) {
  // No j is among them, so the search for jones in MeasureRecbook can match no record and has to
  // read the whole book.
  constexpr std::string_view kLetters = "      eeeeetttaaaooiinnsshhrrdlcumwfgypbvk0123456789ETAS";
  // A fixed seed gives the same book on each run, which keeps the figures comparable.
  std::mt19937 random(1);
  std::string bytes(records * 743, ' ');
  for (char& byte : bytes) byte = kLetters[random() % kLetters.size()];
  WriteBytes(folder / "GSTOCK.DAT", bytes);
}

struct Limits {
  double text_screen_ms;
  // How fast DOS alone reads the book in blocks of eight records, which serves as the limit for
  // Recbook's search.
  double records_per_second;
};

Limits MeasurePrimitives() {
  using namespace primitives;
  constexpr int kRecords = 1000;
  const TemporaryFolder data;
  WriteBook(data.path(), kRecords);
  copy_file(Path(SUITE_FOLDER) / "../benchmarks/PRIMITIV.EXE", data.path() / "PRIMITIV.EXE");

  Operator pc({data.path(), {"set NO87=1", "primitiv"}});
  pc.WaitFor(kGreeting);
  const auto time = [&](Key key) { return Time(pc, {key}); };
  // The screen lap needs the text mode, since kStoreBareScreen fills whatever mode is in force, so
  // it must come before the switches below. For the book, 1000 records read in 500 ms make 2000 a
  // second.
  const Limits limits = {time(kStoreBareScreen), kRecords * 1000 / time(kReadBareFile)};
  Report("Float operations without a coprocessor", kFloatOperations * 1000 / time(kCalculate),
         "a second");
  // Called for the mode switch alone; the lap is dropped. The two fills that follow then work on
  // this mode's memory.
  time(kMode320x200);
  Report("Filling 320 x 200", time(kFillScreen), "ms", AtMost(14), time(kStoreBareScreen));
  time(kMode640x480);
  Report("Filling 640 x 480", time(kFillScreen), "ms", AtMost(30), time(kStoreBareScreen));
  // The 38,400 pixels must take no more than 384 ms to reach 100,000 a second.
  Report("Lines", kLinePixels * 1000.0 / time(kDrawLines), "pixels/s", AtLeast(100'000));
  return limits;
}

void MeasureMenus(Operator& pc, double screen_limit) {
  using namespace main_menu;
  // The lap is that of the blank, so it holds the return to the menu and not what F1 brings up.
  Report("Main menu: redraw", Time(pc, "{F1} "), "ms", AtMost(14), screen_limit);
  Report("Main menu: cursor move", Time(pc, "{Down}", "{Up}"), "ms", AtMost(5));
  for (const auto& [name, cell] : {std::pair("Computer", kComputer),
                                   {"Memory", kMemory},
                                   {"Video", kVideo},
                                   {"Drives", kDrives},
                                   {"DOS", kDosVersions},
                                   {"Network", kNetwork}}) {
    Report(name + std::string(" screen"), Time(pc, cell, " "), "ms", AtMost(100), screen_limit);
  }

  // Each is timed with its slowest move: in the calculator that one redraws the grid.
  for (const auto& [name, cell, leave] : {std::tuple("Calculator", kCalculator, "{Esc}"),
                                          {"Launcher", kLauncher, "{Esc}"},
                                          {"DOS command menu", kCommands, "{Esc}"}}) {
    Report(name + std::string(": redraw"), Time(pc, cell, leave), "ms", AtMost(20), screen_limit);
    // Time has left the screen again with `leave`, so it is opened once more for the cursor laps
    // and closed after them.
    pc.Type(cell);
    Report(name + std::string(": cursor move"), Time(pc, "{Right}", "{Left}"), "ms", AtMost(10));
    pc.Type(leave);
  }
}

// A saver looks at the keyboard once a cycle, and a lap ends at the third look.
void MeasureSavers(Operator& pc) {
  double longest_cycle = 0;
  double longest_return = 0;
  pc.Type(main_menu::kSavers);
  for (int saver = 0; saver < 9; ++saver) {
    pc.Type(Choose(saver));
    // Three looks make three cycles, so a lap of 600 ms counts as a cycle of 200 ms.
    longest_cycle = std::max(longest_cycle, pc.Type(" ") / 3);
    longest_return = std::max(longest_return, pc.Type("{Esc}"));
  }
  // The Esc in the loop ends a saver; this one leaves the list of savers itself.
  pc.Type("{Esc}");
  Report("Savers: one cycle of the slowest", longest_cycle, "ms");
  Report("Savers: from seeing Esc to the menu", longest_return, "ms", AtMost(200));
}

void ReportCensus(const std::string& name, const Census& census, int most_kilobytes) {
  Report(name + ": memory held", census.held_bytes / 1024.0, "KB", AtMost(most_kilobytes));
  // A quarter of the stack has to stay unused: with a stack of 16,384 bytes, 12,288 may be used.
  Report(name + ": deepest stack", census.stack_bytes_used, "bytes", AtMost(DOS_STACK_SIZE * 0.75),
         DOS_STACK_SIZE);
}

void MeasureDiagnostics(double screen_limit) {
  using namespace main_menu;
  const TemporaryFolder data;
  Operator pc({data.path(), {"printer", Operator::kInstallCensus, "diagnost"}});
  pc.WaitFor(kTitle);
  MeasureMenus(pc, screen_limit);
  MeasureSavers(pc);

  // The paths that go deepest: typed lines, number conversions and saves.
  pc.Type(kCalculator + std::string(kSampleEstimate) +
          "{Tab} pc{Enter}1{Enter}1{Enter}y{Enter}{Esc 2}");
  pc.Type(kLauncher + "{Up}{Right}{Enter}{Enter}x{Enter}{Right}{Enter}{Esc}" + kColorChart +
          "{Esc}");
  pc.Type(kClock + " " + kCommands + "{Enter}{Enter}");
  // Read last, because the census can only show the depth of paths already taken.
  ReportCensus("Diagnostics", pc.ReadCensus("DIAGNOST.EXE"), 160);
}

void MeasureRecbook(int records, double read_limit) {
  using namespace book_menu;
  const TemporaryFolder data;
  WriteBook(data.path(), records);
  Operator pc({data.path(), {"printer", Operator::kInstallCensus, "recbook"}});
  pc.WaitFor(kTitle);
  // The lap is taken first, and the wait then confirms that the search ran to its end without a
  // match.
  const double search_ms = pc.Type(kSearch + "jones{Enter}");
  pc.WaitFor("Match not found");
  Report("Search through " + std::to_string(records) + " records", records * 1000 / search_ms,
         "records/s", AtLeast(750), read_limit);
  if (records < 1000) return;

  pc.Type(" " + kGoto);
  Report("Goto Records", 1000 / Time(pc, "{Down}"), "records/s", AtLeast(200));
  pc.Type("{Enter 4}x{Enter}{Esc}" + kFields + "{F3}" + kPrintOne + "{Enter}" + Choose(5));
  ReportCensus("Recbook", pc.ReadCensus("RECBOOK.EXE"), 80);
}

void MeasureFloppy() {
  constexpr int kSector = 512;
  int free_sectors = 2847;  // of a 1.44 MB floppy
  for (const auto& program : std::filesystem::directory_iterator(SUITE_FOLDER)) {
    // Files take whole sectors, so the size is rounded up: 1000 bytes take 2.
    free_sectors -= static_cast<int>((program.file_size() + kSector - 1) / kSector);
  }
  Report("Free on a floppy with all the programs", free_sectors * kSector / 1024.0, "KB",
         AtLeast(200));
}

}  // namespace

int main() try {
  std::printf("%-46s %8s %-10s %-10s %7s\n", "On the reference PC", "measured", "", "target",
              "limit");
  // Must run first, since its results are the limits printed beside the figures of the other
  // programs.
  const Limits limits = MeasurePrimitives();
  MeasureDiagnostics(limits.text_screen_ms);
  for (const int records : {100, 32767}) MeasureRecbook(records, limits.records_per_second);
  MeasureFloppy();
  return misses == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
