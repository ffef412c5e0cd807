/*
 * Runs the real record book programs in DOSBox and compares their data files and printed reports
 * byte for byte. One test takes a book from its first records through search, edit, print and
 * deletion, each step working on the file the last one left. The others cover a missing printer
 * and the builds that share one folder.
 */
#include <set>

#include "tests/dos/fixture.h"

namespace test {
namespace {

using namespace book_menu;
using RecbookInDos = DosTest;

TEST_F(RecbookInDos, ADaysWorkFromTheDiagnosticsMenu) {
  StartDiagnostics({"printer"});
  TypeAndWaitFor(main_menu::kDatabase, kTitle);
  pc->Type(kEnter + RecordKeys("Ann") + kEnter + RecordKeys("Bob"));
  EXPECT_EQ(File("GSTOCK.DAT"), Book({"Ann", "Bob"}));

  // The name was stored as "Bob", so a search in small letters has to find it.
  TypeAndWaitFor(kSearch + "bob{Enter}", "Match in Rec# : 2");
  TypeAndWaitFor("y{Enter}{Enter}{Down 8}{Enter}b.org{Enter}", "WebSite:b.org");
  const std::string bob = RecordWith(Padded("Bob", 723) + "b.org");
  EXPECT_EQ(File("GSTOCK.DAT"), RecordWith("Ann") + bob);

  pc->Type("{Esc}" + kPrintOne + "{Down}{Enter}");
  const std::string report = File("PRINTER.TXT");
  EXPECT_THAT(report,
              testing::ContainsRegex(
                  "^          Custom Database Report Number :  2    ..-..-....   ..:..:..\r\n"
                  "\r\n\r\nName   :Bob {17}\r\n\r\n"));
  EXPECT_THAT(report, HasSubstr("\r\n\r\nWebSite:" + Padded("b.org", 20) + "\r\n\r\nNotes  :"));
  // A heading of 69 characters, three line ends, then 27 fields, each with an 8-character label
  // and two line ends, around 743 characters of data: 1142 bytes in all.
  EXPECT_EQ(report.size(), 69 + 3 * 2 + 27 * (8 + 4) + 743);

  pc->Type(Choose(7) + "{Enter}");
  // Emptying a record overwrites it in place, so Bob's stays the second.
  EXPECT_EQ(File("GSTOCK.DAT"), RecordWith("Empty") + bob);
  TypeAndWaitFor(Choose(4) + "y{Enter}", "ESC:Main Menu");
  EXPECT_FALSE(exists(data.path() / "GSTOCK.DAT"));
  TypeAndWaitFor("{Esc}", kTitle);
  TypeAndWaitFor("{Esc}", main_menu::kTitle);
}

TEST_F(RecbookInDos, WithoutAPrinterTheReportIsRefused) {
  Boot({"recbook"});
  pc->WaitFor(kTitle);
  TypeAndWaitFor(kPrintOne + "{Enter}", "not on LPT1, Error: 24 Line  2435");
}

TEST_F(RecbookInDos, EachBuildKeepsToItsOwnLetter) {
  const std::string letters = "ABCDEFGHIJLMNOPQR";
  std::vector<std::string> commands;
  for (const char letter : letters)
    commands.push_back(letter == 'G' ? "recbook" : std::string("recbook") + letter);
  Boot(commands);

  // Grows by two names per build and is compared with the whole folder each time, so a build that
  // wrote under another's letter, or under no letter, would be noticed. The build for G is the one
  // started without a letter.
  std::set<std::string> expected;
  for (const char letter : letters) {
    pc->WaitFor(letter == 'R' ? "Ver. 2.41" : "Ver. 2.51");
    pc->Type(kGoto);
    expected.insert({letter + std::string("FIELD.DAT"), letter + std::string("STOCK.DAT")});
    std::set<std::string> found;
    for (const auto& file : std::filesystem::directory_iterator(data.path()))
      found.insert(file.path().filename());
    ASSERT_EQ(found, expected);
    pc->Type("{Esc}");
  }
}

}  // namespace
}  // namespace test
