/*
 * Drives the record program by keys on the fake PC and checks what it leaves on the screen, on the
 * disk, at the printer and in the commands it runs. Most tests put a book into GSTOCK.DAT, start
 * the program, type, and compare the status line, the name field or the whole file. Keys go on
 * from wherever the last ones left the program, so the order of the Type calls matters, and a
 * leading blank often just dismisses a message.
 */
#include "tests/fake_pc/fixture.h"

namespace test {
namespace {

using namespace book_menu;

// Six wide fields of 49 bytes and 19 narrow ones of 20 come before it in the file: 294 + 380 =
// 674. In typing order it is field 27, the last.
constexpr int kImageOffset = 674;

class Recbook : public FakePcTest {
 protected:
  void StartWith(const std::string& records) {
    Stock() = records;
    StartRecbook();
  }

  std::string& Stock() { return File("GSTOCK.DAT"); }
  std::string Status() const { return pc.Read(22, 22, 58); }
  std::string Name() const { return pc.Read(4, 30, 20); }
};

// The ending is a mark and the scroll speed. With "1,5" the captions count; with "2,5" the
// built-in ones stay, yet the speed is still 5.
std::string CaptionSet(const std::string& caption, const std::string& ending) {
  return Repeated('"' + caption + "\",", 27) + ending + "\r\n";
}

TEST_F(Recbook, ARecordIsStoredInFileOrderOverAPartialOne) {
  StartWith(Book({"First"}) + "partial");
  pc.Type(kEnter);
  EXPECT_EQ(Status(), "Record Number :  2");
  // Odd fields get 60 letters behind their number, more than the widest field holds, so they must
  // be cut; even ones must be padded.
  for (int field = 1; field <= 27; ++field)
    pc.Type(std::to_string(field) + Repeated("x", field % 2 * 60) + "{Enter}");

  std::string expected = Book({"First"});
  // The file order differs from the typing order: field 8 follows 21, and 9 comes last.
  for (const int field : {1,  2,  3,  4,  5,  6, 7,  10, 11, 12, 13, 14, 15, 16,
                          17, 18, 19, 20, 21, 8, 22, 23, 24, 25, 26, 27, 9}) {
    const bool is_wide = field == 3 || (field >= 10 && field <= 12) || field >= 25;
    expected += Padded(std::to_string(field) + Repeated("x", field % 2 * 60), is_wide ? 49 : 20);
  }
  EXPECT_EQ(Stock(), expected);
  EXPECT_FALSE(pc.disk.HasOpenFiles());
}

TEST_F(Recbook, AnEditedFieldIsOnTheDiskAtOnce) {
  StartWith(Book({"Ann", "Robertson", "Cy"}));
  pc.Type(kEdit + "{Right}{Up}{Enter}{Enter}{Enter}Bob{Enter}");
  EXPECT_EQ(Name(), "Bob");
  pc.Type("{Up}{Enter}a.gif{Enter}");
  EXPECT_EQ(Stock(), RecordWith("Ann") + RecordWith(Padded("Bob", kImageOffset) + "a.gif") +
                         RecordWith("Cy"));
  EXPECT_FALSE(pc.disk.HasOpenFiles());
}

TEST_F(Recbook, EscOnAnEmptyLineKeepsAFieldAndEnterClearsIt) {
  StartWith(Book({"Johanna Smith"}));
  pc.Type(kEdit + "{Enter 2}");
  const std::string before = Screen();
  pc.Type("{Enter}Bob");
  EXPECT_EQ(pc.Read(4, 29, 22), "? Bob");
  // The line with a comma is not accepted, so the input stays open. The first Esc wipes "slip";
  // the second, on an empty line, leaves the field as it was.
  pc.Type(",x{Enter}slip{Esc}{Esc}");
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(Stock(), Book({"Johanna Smith"}));
  pc.Type("{Enter 2}");
  EXPECT_EQ(Stock(), Book({""}));
}

TEST_F(Recbook, AnEmptyBookIsNoErrorAndNeverGrowsByADeletion) {
  StartRecbook();
  for (const std::string& item : {kScroll, kGoto, kEdit, kDeleteOne + "{Esc}"}) {
    pc.Type(item);
    EXPECT_THAT(Status(), HasSubstr("F1: Information")) << item;
  }
  EXPECT_THAT(pc.notes, IsEmpty());
  EXPECT_EQ(Stock(), "");

  StartWith(Book({"a", "b", "c"}));
  // {Right} stops at the last record. Deleting writes a record named Empty in its place, so the
  // file keeps its three records.
  pc.Type(kDeleteOne + "{Right}{Enter}");
  EXPECT_EQ(Stock(), Book({"a", "b", "Empty"}));
}

TEST_F(Recbook, RecordsBeyondTheLimitAreNeverTouched) {
  // 32766 blank records put "Last" at 32767, the largest signed 16-bit number, and "Beyond" one
  // past it.
  const std::string overfull = std::string(32766 * 743, ' ') + Book({"Last", "Beyond"});
  StartWith(overfull);
  pc.Type(kEnter);
  EXPECT_EQ(Status(), " Bad record number");
  pc.Type(" " + kSearch + "last{Enter}");
  EXPECT_THAT(Status(), HasSubstr("Match in Rec# : 32767"));
  pc.Type("r{Enter} " + kSearch + "beyond{Enter}");
  EXPECT_THAT(Status(), HasSubstr("Match not found"));
  // EXPECT_EQ would print both books, some 24 million bytes each, on a failure.
  EXPECT_TRUE(Stock() == overfull);
}

TEST_F(Recbook, DeleteAllAsksAndChecksTheOutcome) {
  StartWith(Book({"a"}));
  // Neither "yes", "n" nor an empty answer may run the deletion; it takes a single y.
  pc.Type(kDeleteAll + "yes{Enter}n{Enter}" + kDeleteAll + "{Enter}");
  EXPECT_THAT(pc.children, IsEmpty());

  pc.Type(kDeleteAll + "y{Enter}");
  // The program tries the book itself when y is entered and would refuse a read-only one there, so
  // the flag is set after that, during the pause before the command runs.
  pc.disk.read_only = {"GSTOCK.DAT"};  // so that only the interpreter fails
  pc.Pass(1100ms);
  EXPECT_EQ(Status(), " Path/File access error");

  pc.disk.read_only.clear();
  pc.Type(" " + kMore + Choose(4) + "Y{Enter}");
  pc.Pass(1100ms);
  EXPECT_EQ(LastCommand(), "del gstock.dat");
  // Looks in the map directly, since Stock() would create the file again.
  EXPECT_FALSE(pc.disk.files.contains("GSTOCK.DAT"));
  EXPECT_THAT(Screen(), HasSubstr(kSpecialTitle));
}

TEST_F(Recbook, CtrlCStillStopsADeletionThatIsAnnounced) {
  StartWith(Book({"a"}));
  pc.Type(kDeleteAll + "y{Enter}{Ctrl+C}");
  EXPECT_THAT(Screen(), HasSubstr("*Break*"));
  EXPECT_EQ(Stock(), Book({"a"}));
}

TEST_F(Recbook, AReadOnlyBookIsRefusedBeforeAnythingIsTypedOrRun) {
  pc.disk.read_only = {"GSTOCK.DAT"};
  for (const std::string& keys : {kEnter, kEdit + "{Enter 3}", kDeleteAll + "y{Enter}"}) {
    StartWith(Book({"a"}));
    pc.Type(keys);
    EXPECT_EQ(Status(), " Path/File access error") << keys;
  }
  EXPECT_THAT(pc.children, IsEmpty());
}

TEST_F(Recbook, AViewerThatChangesTheDirectoryMovesNoBook) {
  const std::pair<std::string, std::string> other = {"D:\\PICTURES\\GSTOCK.DAT", Book({"other"})};
  pc.disk.files = {other};
  pc.on_child = [&] {
    pc.disk.drive = 'D';
    pc.disk.directories = {{'C', "DOS"}, {'D', "PICTURES"}};
  };
  StartWith(Book({"ours"}));
  pc.Type(kViewImage + "{Down}");
  EXPECT_EQ(Name(), "ours");
  // The viewer left drive D and moved C to DOS, so both the drive and the directory on C must have
  // been put back.
  EXPECT_EQ(pc.disk.drive + pc.disk.directories['C'], "CSHOP");  // where the next start looks
  pc.Type("{Esc}" + kDeleteAll + "y{Enter}");
  pc.Pass(1100ms);
  // The book called "ours" is gone and the one on D is untouched; GFIELD.DAT is the program's own
  // work.
  EXPECT_THAT(pc.disk.files, ElementsAre(other, testing::Key("GFIELD.DAT")));
}

TEST_F(Recbook, JumpingStopsAtBothEndsAndShowsAnyBytes) {
  std::vector<std::string> names(25, "x");
  names.front() = "first\f\n";
  names.back() = "last";
  StartWith(Book(names));
  pc.Type(kGoto + "{Right 3}");
  EXPECT_EQ(Name() + pc.Read(22, 62, 8), "lastRec:25");
  pc.Type("{Left 3}");
  // Bytes 12 and 10 must appear as their code page 437 glyphs and not move the cursor.
  EXPECT_EQ(Name() + pc.Read(22, 62, 8), "first♀◙Rec:1");
  pc.Type("{Esc}" + kMore + "{Esc}");
  EXPECT_THAT(Screen(), HasSubstr("Rapid Record Jump"));
  pc.Type("{Esc}");
  EXPECT_THAT(Screen(), HasSubstr(kTitle));
}

TEST_F(Recbook, ScrollingKeepsTheSpeedThatIsSet) {
  StartWith(Book(std::vector<std::string>(100, "x")));
  pc.Type(kScroll);
  pc.TypeAhead("sss");
  pc.Type("{Left 2}{Right}{Up}{Enter}");
  EXPECT_THAT(Status(), HasSubstr("Speed#: 10"));
  pc.Type("{Esc}");
  // The speed is also the length of the tone in ticks, and later the last number in the caption
  // file.
  EXPECT_EQ(pc.notes.back().slices, 10 * platform::kSlicesPerTick);
  pc.Type("{Esc}" + kFields + "{F2}");
  EXPECT_THAT(File("GFIELD.DAT"), testing::EndsWith(",1,10\r\n"));
}

TEST_F(Recbook, SearchMatchesWithinOneFieldInEitherCase) {
  // The name field is bytes 0 to 19. "smith" at 18 straddles two fields and must not match, but in
  // "smithsmith" the second one starts at 23, inside the next field. "ann " matches Ann through
  // the padding, which Anne lacks. Byte 742 is the last of a record. The last case is an accented
  // capital and its small letter in code page 437, which are not treated as equal.
  const std::tuple<std::string, const char*, bool> cases[] = {
      {RecordWith("Mr SMITH"), "smith", true},
      {RecordWith("aaBaaab"), "AAAB", true},
      {RecordWith("z", 742), "Z", true},
      {RecordWith("Ann"), "ann ", true},
      {RecordWith("Anne"), "ann ", false},
      {RecordWith("smith", 18), "smith", false},
      {RecordWith("smithsmith", 18), "smith", true},
      {RecordWith("\x90"), "\x82", false}};
  for (const auto& [record, text, matches] : cases) {
    StartWith(record);
    pc.Type(kSearch + text + "{Enter}");
    EXPECT_THAT(Status(), HasSubstr(matches ? "Match in Rec# : 1" : "Match not found")) << text;
  }
}

TEST_F(Recbook, SearchRepeatsAndJumps) {
  // Records count from 1, so these two are records 2 and 17.
  std::vector<std::string> names(20, "other");
  names[1] = "hit one";
  names[16] = "hit two";
  StartWith(Book(names));
  pc.Type(kSearch + "hit{Enter}r{Enter}");
  EXPECT_THAT(Status(), HasSubstr("Match in Rec# : 17"));
  pc.Type("r{Enter}");
  EXPECT_EQ(Status(), "Match not found for \"HIT\", press any key");
  pc.Type(" " + kSearch + "hit{Enter}yes{Enter}{Esc}" + kEdit);
  EXPECT_EQ(Name(), "hit one");  // with no choice, until a record has been entered
  pc.Type("{Esc}" + kEnter + RecordKeys("new") + kEdit);
  EXPECT_EQ(Status(), "Up/Down/Left/Right Keys, Enter:Edit, Rec # 2");
}

TEST_F(Recbook, TheCaptionFileIsUsedOnlyWholeAndProgrammed) {
  // Of two whole sets the later wins, captions and speed alike. A broken second set brings back
  // the built-in captions, but the speed of 5 from the first survives. An empty file gives speed
  // 18.
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {"", "Name   :", "1,18"},
      {CaptionSet("one", "1,5") + CaptionSet("two", "1,6"), "two", "1,6"},
      {CaptionSet("one", "2,5"), "Name   :", "1,5"},
      {CaptionSet("one", "1,5") + "\"short\"", "Name   :", "1,5"}};
  for (const auto& [content, caption, saved_ending] : cases) {
    File("GFIELD.DAT") = content;
    StartRecbook();
    EXPECT_EQ(pc.Read(4, 22, 8), caption);
    EXPECT_EQ(File("GFIELD.DAT"), content);
    pc.Type(kFields + "{F2}");
    EXPECT_THAT(File("GFIELD.DAT"), testing::EndsWith(saved_ending + std::string("\r\n")));
  }
  EXPECT_THAT(pc.notes, IsEmpty());
}

TEST_F(Recbook, CaptionsSurviveAFailedResetAndAreSavedInSlotOrder) {
  StartRecbook();
  pc.Type(
      kFields +
      "{Enter}{Down 8}{Enter}\"Web\"{Enter}{Enter}{Enter}x{Enter}{Enter}{Enter}{Enter}{Esc}{Esc}");
  // One refused call makes the first F3 fail. The edited caption must still be in memory, for the
  // F2 that follows writes it out; the later F3 succeeds and restores "WebSite:". The quotes typed
  // around Web do not become part of the caption.
  pc.disk.SetFault({{DiskFault::Kind::kRefusal, 1, false}});
  pc.Type(kFields + "{F3} " + kFields + "{F2}");
  EXPECT_EQ(
      File("GFIELD.DAT"),
      R"("Name   :","Date   :","Address:","City   :","State  :","Zip    :","Phone  :","Fax    :")"
      "\r\n"
      R"("Notes  :","Notes  :","Notes  :","Cust # :","Invoice:","Job  # :","Orders :","BBS  # :")"
      "\r\n"
      R"("Payment:","Owned  :","Paid   :","Email  :","Pager  :","Visit  :","Call   :","Parts  :")"
      "\r\n"
      R"("Work   :","Image  :","Web",1,18)"
      "\r\n");
  pc.Type(kFields + "{F3}");
  EXPECT_THAT(File("GFIELD.DAT"), testing::EndsWith("\"WebSite:\",1,18\r\n"));
}

TEST_F(Recbook, ReportsArePrintedOneByOneAndOnlyThePrinterIsBlamedForItsFaults) {
  StartWith(Book({"a", "b", "c"}));
  pc.Type(kPrintMany + "2{Enter}9{Enter} {Esc}");
  EXPECT_THAT(
      pc.printed,
      testing::StartsWith(
          "          Custom Database Report Number :  2    12-20-1995   10:20:30\r\n\r\nName   :" +
          Padded("b", 20) + "\r\n\r\nDate   :"));
  // Two reports of 56 lines: the range 2 to 9 ends at record 3, the last there is.
  EXPECT_EQ(std::ranges::count(pc.printed, '\n'), 2 * 56);

  pc.printer_status = 0x20;
  pc.Type(Choose(2));
  pc.TypeAhead("{Enter}x");
  EXPECT_EQ(Status(), "Printer not ready or not on LPT1, Error: 27 Line  2435");
  EXPECT_THAT(pc.Pitches(), ElementsAre(800, 800, 800));
  pc.Type("{Esc}");  // only dismisses the message
  pc.Type(Choose(3) + "0{Enter}1{Enter}");
  EXPECT_EQ(Status(), " Bad record number");
  pc.Pass(2100ms);
  EXPECT_THAT(Screen(), HasSubstr(kSpecialTitle));
}

TEST_F(Recbook, AnImageNameCannotRunACommand) {
  for (const char c : std::string("<>|&^%`\r")) {
    StartWith(RecordWith(std::string("a") + c + "del x", kImageOffset));
    pc.Type(kGoto + "{Down}{F1}");
    EXPECT_EQ(Status(), " Bad file name") << c;
  }
  EXPECT_THAT(pc.children, IsEmpty());
  // The explicit length keeps the zero byte, which must reach the command as a blank.
  StartWith(RecordWith(std::string("a.gif\0", 6), kImageOffset));
  pc.Type(kGoto + "{Down}{F1}");
  EXPECT_EQ(LastCommand(), "view " + Padded("a.gif", 49));
}

TEST_F(Recbook, FunctionSettingsAreEnteredAndShown) {
  StartRecbook();
  // 40000 is above the 16-bit limit of 32767 and must leave no trace in the two settings read
  // below, while the 5 typed after it does.
  pc.Type(kMore + "{Tab}{Tab 2}{Left}{Left 2}{Down 2}{Enter}40000{Enter}5{Enter}{Esc}{Enter}");
  EXPECT_EQ(pc.Read(8, 22, 40), "08:FH$ 0                      09:GB$ 5");
}

TEST_F(Recbook, TheEarlierEditionHasItsOwnWays) {
  // The letter given at the start picks the book: 'r' opens RSTOCK.DAT.
  File("RSTOCK.DAT") = Book({"a"});
  StartRecbook('r', recbook::kEarlierEdition);
  EXPECT_EQ(pc.Read(2, 68, 9) + pc.Read(20, 22, 8), "Ver. 2.41Work   :");
  pc.Type("{F1}");
  EXPECT_THAT(Screen(), Not(HasSubstr("Image")));
  pc.Type("  " + kViewImage);
  EXPECT_EQ(LastCommand(), "Dir");
  pc.Type("{Esc}");
  EXPECT_THAT(Screen(), HasSubstr(kTitle));  // and not Rapid Record Jump
  pc.Type(kGoto + "{F1}{Esc}" + kDeleteAll + "n{Enter}");
  EXPECT_THAT(Screen(), HasSubstr(kSpecialTitle));
  // The "Dir" from above is the sole command; F1 on a record and the answer n ran nothing.
  EXPECT_EQ(pc.children.size(), 1);
}

TEST_F(Recbook, AThousandRoundTripsLeaveTheStackWhereItWas) {
  const std::string trips[] = {kSearch + "a{Enter}y{Enter}sa{Enter}y{Enter}{Esc}",
                               kMore + "{F1}  {F4}{Esc}{Esc}",
                               kPrintMany + "0{Enter}0{Enter} {Esc}{F1}{Esc}"};
  StartWith(Book({"a"}));
  // The trips are typed one after another and each leads back to the main menu, so a different
  // address at the end would mean that calls had piled up instead of returning.
  const void* const stack = pc.stack_at_last_poll;
  for (int trip = 0; trip < 1000; ++trip) pc.Type(trips[trip % std::size(trips)]);
  EXPECT_EQ(pc.stack_at_last_poll, stack);
}

}  // namespace
}  // namespace test
