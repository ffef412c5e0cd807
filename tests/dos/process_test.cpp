// Start-up, handlers, children and the timer: the real side of the seam.
#include <cmath>
#include <map>
#include <span>

#include "tests/dos/fixture.h"

namespace test {
namespace {

using namespace main_menu;
using Process = DosTest;

TEST_F(Process, ColorsChosenInOneRunAreThereInTheNext) {
  // The fixture adds a second "diagnost" after this one, so the program runs twice in the same
  // folder, and leaving the first run starts the second.
  StartDiagnostics({"diagnost"});
  EXPECT_EQ(File("PROG.DAT"), "0,0,0,14,1\r\n");
  TypeAndWaitFor("{F1}", "Program   Information");
  pc->Type(" " + kColorChart + "{Down 3}{Left 2}{Enter}{Esc}");
  EXPECT_EQ(File("PROG.DAT"), "0,0,0,15,4\r\n");

  // The title now comes from the second run, which can know the colors 15 on 4 only from PROG.DAT.
  const emulator::Cell corner = TypeAndWaitFor(kExit, kTitle).At(6, 3);
  EXPECT_EQ(emulator::TextColorOf(corner.foreground), 15);
  EXPECT_EQ(emulator::TextColorOf(corner.background), 4);

  TypeAndWaitFor(kShell, "C:\\>");
  TypeAndWaitFor("exit{Enter}", kTitle);
  pc->Type("{Esc}");
  pc->WaitForEnd();
}

TEST_F(Process, AnOldDosIsRefused) {
  // "if errorlevel 1" holds for 1 and above, so its negation writes the last line only for exit
  // code 0. The redirection also shows that the refusal goes to standard output.
  Boot({"ver set 2 0", "diagnost > out.txt", "if not errorlevel 1 echo code 0>> out.txt"});
  pc->WaitForEnd();
  EXPECT_EQ(File("OUT.TXT"), "Requires DOS 2.10 or later\r\ncode 0\r\n");
}

TEST_F(Process, VectorsAreGivenBackToChildrenAndAtTheEnd) {
  // The vector table has 4 bytes for each interrupt, so number 0x1B starts at byte 108. The six
  // are division by zero, overflow, the timer, Ctrl+Break, Ctrl+C and the critical error handler.
  const auto vectors = [&] {
    const std::string all = pc->ReadCensus("DIAGNOST.EXE").vectors;
    std::string taken;
    for (const int number : {0x00, 0x04, 0x08, 0x1B, 0x23, 0x24})
      taken += all.substr(number * 4, 4);
    return taken;
  };
  Boot({"faults", emulator::Operator::kInstallCensus, "census", "diagnost", "census"});
  pc->WaitFor(kTitle);
  // The first census ran before the program started, so these are the vectors that must be found
  // again later.
  const std::string before = vectors();

  const std::string click = kKeyboard + "{Alt+X}";  // takes the timer
  pc->Type(click + kDatabase);
  EXPECT_EQ(vectors(), before);
  EXPECT_GT(pc->ReadCensus("DIAGNOST.EXE").held_bytes, 64 * 1024);  // and not the first census

  // This time the program is ended by a break instead of its exit item, and the last census in the
  // batch then looks at what it left behind.
  TypeAndWaitFor(click + "{Alt+B}" + kDosVersions, "Hit any key to return to system");
  EXPECT_THAT(pc->ReadScreen().Text(), HasSubstr("*Break*"));
  while (pc->IsRunning()) pc->Type(" ");  // keys that fall into its pause are dropped
  EXPECT_EQ(vectors(), before);
}

TEST_F(Process, FaultsBecomeNumberedErrors) {
  // 2.10 is the oldest version that the program accepts, so the faults are tried at that limit as
  // well as on 5.0.
  for (const char* version : {"ver set 5 0", "ver set 2 10"}) {
    StartDiagnostics({version, "faults"});
    TypeAndWaitFor("{Alt+D}", "Division by zero");
    pc->WaitFor(kTitle);
    TypeAndWaitFor("{Alt+W}" + kColorChart + "{Enter}{Esc}", "Permission denied");
    pc->WaitFor(kTitle);
    // The refused write must leave the old file whole, with the colors from before the chart.
    EXPECT_EQ(File("PROG.DAT"), "0,0,0,14,1\r\n") << version;
  }
}

TEST_F(Process, APendingBreakKeyDoesNotReachDos) {
  for (const char* key : {"{Alt+B}", "{Alt+C}"}) {
    StartDiagnostics({"faults"});
    TypeAndWaitFor(key + kDatabase, book_menu::kTitle);
  }
}

TEST_F(Process, ADriveThatCannotBeSearchedIsListedWithoutSizes) {
  StartDiagnostics({"faults"});
  // C: keeps its size, so only the drive that failed loses it. The line break straight after
  // "Fixed Disk" proves that D: shows no figure.
  const TextScreen screen = TypeAndWaitFor("{Alt+U}" + kDrives, "Z:      Fixed Disk");
  EXPECT_THAT(screen.Text(), testing::ContainsRegex("C: +Fixed Disk +[0-9,]+M"));
  EXPECT_THAT(screen.Text(), HasSubstr("D:      Fixed Disk\n"));
}

TEST_F(Process, TheClockGoesOnPastMidnight) {
  StartDiagnostics({"faults"});
  const std::string date = TypeAndWaitFor(kClock, "DAY, ").Read(22, 3, 10);
  // Waiting for "00:00:0" accepts the first ten seconds of the new day; the date beside it must
  // differ from that of the first visit.
  EXPECT_NE(TypeAndWaitFor(" {Alt+M}" + kClock, "00:00:0").Read(22, 3, 10), date);
}

// For how many seconds each semitone sounds, counted from the A of 440 Hz.
std::map<int, double> SemitonesIn(const std::string& recording) {
  constexpr double kRate = 44100;
  constexpr size_t kWaves = 8;
  const std::span samples(reinterpret_cast<const int16_t*>(recording.data()), recording.size() / 2);
  std::vector<size_t> rises;
  bool is_high = false;
  for (size_t i = 0, frame = 0; i < samples.size(); i += 2) {
    if (samples[i] != 0) ++frame;  // the recorder's gaps take no time
    if (!is_high && samples[i] > 1000) rises.push_back(frame);
    if (std::abs(samples[i]) > 1000) is_high = samples[i] > 0;
  }
  std::map<int, double> seconds;
  for (size_t i = kWaves; i < rises.size(); i += kWaves) {
    const double length = static_cast<double>(rises[i] - rises[i - kWaves]) / kRate;
    seconds[static_cast<int>(std::lround(12 * std::log2(kWaves / length / 440)))] += length;
  }
  return seconds;
}

TEST_F(Process, TheSoundCheckHasItsPitchesAndTheClockKeepsTime) {
  // With a buffer to keep filled, DOSBox would bend the pitch.
  Boot({"diagnost"}, {{"mixer.prebuffer", "0"}}, data.path() / "sound.raw");
  pc->WaitFor(kTitle);
  // By the BIOS's ticks, while the timer runs at 32 times their rate: 56 notes of 0.15 s, a pause.
  EXPECT_NEAR(pc->Type(kSound), 56 * 150 + 50, 200);
  pc->Type("{Esc}");
  pc->WaitForEnd();

  std::map<int, double> seconds = SemitonesIn(File("sound.raw"));
  constexpr int kA = 0, kB = 2, kC = 3, kCSharp = 4, kDSharp = 6, kE = 7, kF = 8;
  // Indexing the map gives 0 for a semitone that never sounded, which then fails the comparison.
  for (const int played : {kA, kB, kC, kDSharp, kE}) EXPECT_GT(seconds[played], 0.2) << played;
  // Eight waves that span two notes can land on a pitch between them, so a little of the unplayed
  // C sharp and F is allowed; a bent pitch would move much more there.
  EXPECT_GT(seconds[kE], 3 * (seconds[kCSharp] + seconds[kF]));
}

}  // namespace
}  // namespace test
