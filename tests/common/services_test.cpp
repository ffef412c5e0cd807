/*
 * Checks the services around the console: record files, disk errors, clock, sound, printer, child
 * programs and Break. The tests set the simulated machine's state through pc, call a service, and
 * read back what reached the disk, speaker, printer or screen. Time is simulated too, so waits and
 * note lengths are measured by the change in pc.now.
 */
#include "common/clock.h"
#include "common/console.h"
#include "common/files.h"
#include "common/keyboard.h"
#include "common/line_editor.h"
#include "common/printer.h"
#include "common/shell.h"
#include "common/sound.h"
#include "common/text_record.h"
#include "tests/fake_pc/fixture.h"

namespace test {
namespace {

using Services = FakePcTest;

TEST_F(Services, TextRecordsAreItemsWhateverTheLines) {
  // Commas and line ends separate items unless they stand in quotes. The quote inside 5" disk is
  // dropped, two commas in a row give an empty item, and character 1Ah ends the data before the
  // junk.
  File("A.DAT") = "  \"a,\r\nb\" , plain text \r\n\"\"\n5\" disk,,\"last\"\r\n\x1A junk";
  std::vector<std::string> items;
  const auto read = [&](RecordReader& reader) { items.emplace_back(reader.ReadText()); };
  EXPECT_EQ(LoadRecords("a.dat", read), ErrorNumber::kNone);
  EXPECT_THAT(items, ElementsAre("a,\r\nb", "plain text", "", "5 disk", "", "last"));
}

TEST_F(Services, CriticalErrorsBecomeNumberedErrors) {
  // Pairs a DOS error code with the number the program reports; 19, 32 and 33 share number 70.
  const std::pair<int, int> cases[] = {{19, 70}, {32, 70},  {33, 70}, {20, 68}, {28, 27}, {29, 25},
                                       {21, 71}, {255, 24}, {26, 72}, {23, 57}, {5, 75}};
  for (const auto& [dos_code, number] : cases) {
    pc.disk.SetFault(
        {{.kind = DiskFault::Kind::kRefusal, .refusal = static_cast<DosError>(dos_code)}});
    EXPECT_EQ(static_cast<int>(ErrorTrap([] { CreateEmptyFile("a"); })), number) << dos_code;
  }
  EXPECT_EQ(ErrorText(ErrorNumber{99}), "Unprintable error");
}

TEST_F(Services, ASaveRespectsAReadOnlyFile) {
  File("A.DAT") = "old";
  pc.disk.read_only = {"A.DAT"};
  EXPECT_EQ(ErrorTrap([] { SaveFile("a.dat", [] { WriteFile("new"); }); }),
            ErrorNumber::kPathFileAccessError);
  // The single entry also proves that the failed save leaves no second file behind.
  EXPECT_THAT(pc.disk.files, ElementsAre(std::pair("A.DAT", "old")));
}

TEST_F(Services, TheTimeRoundsButNeverReachesHour24) {
  // The last case would round to 24:00:00, so it is held at 23:59:59. The clock stays there, and
  // the Wait below carries it over midnight into February 4.
  const std::pair<std::chrono::milliseconds, const char*> cases[] = {
      {9h + 59min + 59490ms, "09:59:59"},
      {9h + 59min + 59500ms, "10:00:00"},
      {24h - 10ms, "23:59:59"}};
  for (const auto& [time, text] : cases) {
    pc.SetClock(2001y / 2 / 3, time);
    EXPECT_STREQ(TimeText().c_str(), text);
  }
  const auto start = pc.now;
  Wait(2);
  EXPECT_NEAR((pc.now - start) / 1ms, 2000, 20);
  EXPECT_STREQ(DateText().c_str(), "02-04-2001");
}

TEST_F(Services, WholeDaysAreCarriedIntoTheDate) {
  // The day stands still while the hours run past 24. From December 31, 61 days lead to March 1,
  // because 2028 has a February 29.
  pc.stuck_day = 2027y / 12 / 31;
  for (const auto& [time, text] : {std::pair(24h + 19s, "01-01-2028 00:00:19"),
                                   {61 * 24h + 13h + 0s, "03-01-2028 13:00:00"}}) {
    pc.SetClock(*pc.stuck_day, time);
    EXPECT_STREQ(Join(DateText(), ' ', TimeText()).c_str(), text);
  }
}

TEST_F(Services, TunesHaveTheirPitchesAndLengths) {
  MusicPlayer player;
  const auto start = pc.now;
  player.Play("t120 l4 o3 ML a >c#8. \t<<B- N0 P2");
  EXPECT_THAT(pc.Pitches(), ElementsAre(440, 554, 233));
  // At T120 a quarter note lasts 500 ms. The dotted eighth takes 250 * 1.5 = 375, N0 rests for a
  // quarter, and P2 rests for 1000; rests add time but no pitch.
  EXPECT_NEAR((pc.now - start) / 1ms, 500 + 375 + 500 + 500 + 1000, 15);

  const auto end = pc.now;
  player.Play("MB MS A");
  EXPECT_EQ(pc.now, end);
  // MS sounds a note for three quarters of its length and leaves the last quarter silent, hence 3
  // to 1. MB makes Play return before the note has run.
  EXPECT_NEAR(pc.notes.end()[-2].slices, 3 * pc.notes.back().slices, 3);
  for (const char* tune : {"O7", "L0", "T", "H", "MX"}) {
    EXPECT_EQ(ErrorTrap([&] { player.Play(tune); }), ErrorNumber::kIllegalFunctionCall) << tune;
  }
}

TEST_F(Services, AToneWaitsOnlyForTheOneBefore) {
  const auto start = pc.now;
  // The clock ticks about 18.2 times a second, so this tone lasts one second; it is the next call
  // that waits for it.
  Tone(1000, 18.2F);
  EXPECT_EQ(pc.now, start);
  Tone(1000, .1F);
  EXPECT_NEAR((pc.now - start) / 1ms, 1000, 5);
  EXPECT_EQ(pc.notes.back().slices, 3);
  for (const float ticks : {-1.F, 65536.F}) {
    EXPECT_EQ(ErrorTrap([&] { Tone(1000, ticks); }), ErrorNumber::kIllegalFunctionCall);
  }
}

TEST_F(Services, ThePrinterWrapsAndReportsItsFaults) {
  Printer printer(4);
  // A line of exactly the printer's width must not gain an empty line from the wrap.
  printer.PrintLine("abcd");
  printer.PrintLine("abcde");
  EXPECT_EQ(pc.printed, "abcd\r\nabcd\r\ne\r\n");
  // 28h contains the bit of 08h as well, yet gives 27: the paper bit, 20h, takes precedence.
  for (const auto& [status, number] : {std::pair(0x01, 24), {0x08, 25}, {0x28, 27}}) {
    pc.printer_status = status;
    EXPECT_EQ(static_cast<int>(ErrorTrap([&] { printer.PrintLine(); })), number);
  }
}

TEST_F(Services, CommandsGoToTheInterpreter) {
  ShellCommand("dir");
  pc.comspec.reset();
  // An empty command starts the interpreter without /C, and without COMSPEC its path falls back to
  // the root directory. A command of 124 characters is the longest accepted.
  ShellCommand("");
  ShellCommand(Repeated("x", 124));
  EXPECT_THAT(pc.children, ElementsAre("C:\\COMMAND.COM /C dir", "\\COMMAND.COM ",
                                       HasSubstr(Repeated("x", 124))));
  const std::string too_long = Repeated("x", 125);
  EXPECT_EQ(ErrorTrap([&] { ShellCommand(too_long); }), ErrorNumber::kIllegalFunctionCall);
  pc.child_error = DosError::kNoMemory;
  EXPECT_EQ(ErrorTrap([] { ShellCommand("dir"); }), ErrorNumber::kOutOfMemory);
}

TEST_F(Services, BreakWaitsForABlockingReadAndThenEndsTheProgram) {
  // AwaitKey does not notice the pending Break, so "polled" is still printed; ReadKey, the
  // blocking read, then acts on it.
  pc.Start([] {
    AwaitKey();
    Print("polled ");
    ReadKey();
  });
  pc.is_break_requested = true;
  pc.Type("ab");  // the second key falls into the pause, and is dropped
  pc.Pass(1s);
  EXPECT_THAT(Screen(), HasSubstr("polled *Break*\n\nHit any key to return to system"));
  EXPECT_EQ(pc.display.cursor.column, 31);
  EXPECT_FALSE(pc.HasEnded());
  pc.Type("x");
  EXPECT_TRUE(pc.HasEnded());

  // With the console redirected, Break ends the program without the pause for a key.
  pc.is_console_redirected = true;
  pc.Start([] { WholeLineInput(20, "line>"); });
  pc.Type("{Ctrl+C}");
  EXPECT_TRUE(pc.HasEnded());
  EXPECT_THAT(Screen(), HasSubstr("line>*Break*"));
}

}  // namespace
}  // namespace test
