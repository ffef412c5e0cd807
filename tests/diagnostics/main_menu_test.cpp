/*
 * Runs the diagnostics program from its start and checks the main menu: its settings file, cursor,
 * color chart, child programs and errors. The tests prepare files or faults on the simulated PC,
 * start the program, type keys, and then compare the screen and the files. PROG.DAT links the
 * startup tests to the color chart, since its last two fields give the work area's colors.
 */
#include "tests/fake_pc/fixture.h"

namespace test {
namespace {

using namespace main_menu;
using MainMenu = FakePcTest;

constexpr int kWorkAreaRow = 5;

TEST_F(MainMenu, SettingsAreKeptRepairedOrCreated) {
  // A missing before means no file; a missing rewritten means the file must stay as it was, so
  // such a case needs a before, which the check dereferences.
  struct Case {
    std::optional<std::string> before;
    std::optional<std::string> rewritten;
    int colors;
  };
  // The last nonblank line counts, and 2.5 rounds to 2, giving 42h. The first unreadable or absent
  // item and those behind it take defaults and cause a rewrite. Color 32 can be read but not used,
  // so the defaults are shown and the file is kept.
  const Case cases[] = {
      {std::nullopt, "0,0,0,14,1\r\n", 0x1E},
      {"", std::nullopt, 0x1E},
      {"1,2,3,4,5\r\n1,2,3,2.5,4\r\n", std::nullopt, 0x42},
      {"1,2,3,4,5\r\n\r\n", std::nullopt, 0x54},
      {"0,0,0,0,0\r\n", std::nullopt, 0x00},
      {"0,0,0,32,1\r\n", std::nullopt, 0x1E},
      {"1.5,-2,3E7", "1.5,-2,3E+07,14,1\r\n", 0x1E},
      {"1,2,3,4,40000\r\n", "1,2,3,4,1\r\n", 0x14},
      {"7,junk,3,4,5\r\n", "7,0,0,14,1\r\n", 0x1E},
  };
  for (const auto& [before, rewritten, colors] : cases) {
    SCOPED_TRACE(before.value_or("missing"));
    pc.disk.files.clear();
    if (before) File("PROG.DAT") = *before;
    StartDiagnostics();
    EXPECT_THAT(pc.disk.files,
                ElementsAre(std::pair("MENU.DAT", ""),
                            std::pair("PROG.DAT", rewritten ? *rewritten : *before)));
    EXPECT_EQ(pc.AttributeAt(kWorkAreaRow, 1), colors);
    EXPECT_THAT(pc.notes, IsEmpty());
  }
}

TEST_F(MainMenu, SettingsThatCannotBeReadAreNotRewritten) {
  for (int call = 1; call <= 3; ++call) {
    File("PROG.DAT") = "1,2,3,4,5\r\n";
    // The loop moves the refusal to calls 1, 2 and 3, so wherever it strikes, the old settings
    // must survive.
    pc.disk.SetFault({{DiskFault::Kind::kRefusal, call, false, DosError::kSharingViolation}});
    StartDiagnostics();
    EXPECT_THAT(Screen(), HasSubstr("Permission denied"));
    EXPECT_EQ(File("PROG.DAT"), "1,2,3,4,5\r\n");
  }
}

TEST_F(MainMenu, AnErrorInARecoveryEndsTheProgram) {
  pc.disk.SetFault({{DiskFault::Kind::kFull}});
  StartDiagnostics();
  pc.Pass(1s);
  EXPECT_THAT(Screen(),
              HasSubstr("Files .....\n\nPath/File access error in module DIAGNOST at address "));
  pc.Type(" ");
  EXPECT_TRUE(pc.HasEnded());
}

TEST_F(MainMenu, TheCursorWrapsAndAnEscBehindEnterWithdrawsTheChoice) {
  StartDiagnostics();
  pc.Type("{Up}{Left}x");
  EXPECT_EQ(pc.Read(19, 53), "║ EXIT  TO  DOS  SYSTEM ║");
  EXPECT_EQ(pc.Read(6), "");
  // Both keys are waiting when Enter is handled. The Esc behind it cancels the exit and puts the
  // cursor back on the first entry.
  pc.TypeAhead("{Enter}{Esc}");
  EXPECT_EQ(pc.Read(7, 3, 25), "║Hardware Specifications║");
  EXPECT_FALSE(pc.HasEnded());
}

TEST_F(MainMenu, TheColorChartStoresOnlyAChoice) {
  File("PROG.DAT") = "5,6,7,3,4\r\n";
  Open(kColorChart + "{Right}{Esc}");
  EXPECT_EQ(File("PROG.DAT"), "5,6,7,3,4\r\n");
  pc.Type(kColorChart + "{Up}{Left}{Enter}");
  EXPECT_EQ(pc.Read(21, 9, 62), " You have Selected Colors :  16  8         Location:  16  67");
  pc.Type("{Up}{Left}{Enter}{Esc}");
  // The first three fields pass through unchanged. The chosen pair 15,7 becomes attribute 7Fh,
  // with the background in the high digit.
  EXPECT_EQ(File("PROG.DAT"), "5,6,7,15,7\r\n");
  EXPECT_EQ(pc.AttributeAt(kWorkAreaRow, 1), 0x7F);
}

TEST_F(MainMenu, ChildrenAreRunAndTheirFailureIsShown) {
  Open(kDatabase + kShell);
  EXPECT_THAT(pc.children, ElementsAre("C:\\COMMAND.COM /C recbook", "C:\\COMMAND.COM /C cls",
                                       "C:\\COMMAND.COM "));

  pc.child_error = DosError::kNoMemory;
  pc.Type(kDatabase);
  // The message stays for about two seconds: it is still there after 1900 ms and gone 200 ms
  // later.
  pc.Pass(1900ms);
  EXPECT_THAT(Screen(), HasSubstr("Out of memory"));
  EXPECT_THAT(pc.Pitches(), ElementsAre(800));
  pc.Pass(200ms);
  EXPECT_THAT(Screen(), HasSubstr(kTitle));

  pc.Type(kDatabase + "{Esc}");  // only dismisses the message
  EXPECT_FALSE(pc.HasEnded());
  pc.Type(kExit);
  EXPECT_TRUE(pc.HasEnded());
}

TEST_F(MainMenu, AThousandRoundTripsLeaveTheStackWhereItWas) {
  pc.display.has_graphics = false;
  const std::string trips[] = {kColorChart + "{Esc}", kSavers + " ", kLauncher + "{F1} {Esc}",
                               kCalculator + "c{Esc}{F1} {Esc}", "{F1} "};
  StartDiagnostics();
  // Comparing stack positions shows that a screen returns to the menu instead of calling it anew;
  // a nested call would lower the stack with every trip.
  const void* const stack = pc.stack_at_last_poll;
  for (int trip = 0; trip < 1000; ++trip) pc.Type(trips[trip % std::size(trips)]);
  EXPECT_EQ(pc.stack_at_last_poll, stack);
}

}  // namespace
}  // namespace test
