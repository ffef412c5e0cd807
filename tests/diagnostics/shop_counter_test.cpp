/*
 * Checks three screens of the diagnostics program: a price calculator, a launcher with editable
 * entries, and a menu of DOS commands. Input goes in as keys, and results are read from screen
 * cells, printer output, files or the commands passed to the interpreter. In the calculator, the
 * prices entered in its two menus and the rates feed one set of totals until a new estimate clears
 * them.
 */
#include "common/code_page.h"
#include "tests/fake_pc/fixture.h"

namespace test {
namespace {

using namespace main_menu;

// The constructor opens the calculator, so a test body starts on entry 1 of the first menu.
class Calculator : public FakePcTest {
 protected:
  Calculator() { Open(kCalculator); }

  // Presses Tab, reads the totals, and goes back to the menu.
  std::string Totals() {
    pc.Type("{Tab}");
    std::string totals;
    // The five amounts come out nine characters wide and are joined without a separator, which is
    // why the expected strings have runs of blanks.
    for (int row = 16; row <= 20; ++row) totals += pc.Read(row, 69, 11);
    pc.Type(" ");
    return totals;
  }
};

TEST_F(Calculator, TotalsCountBothMenusUntilANewEstimate) {
  pc.Type(kSampleEstimate);
  // The fourth amount is the cost: 210 * 1.15 = 241.50, and .075 of that is 18.11. With the third
  // amount, 50.00, the last comes to 309.61.
  EXPECT_EQ(Totals(), "   241.50    18.11    50.00   210.00   309.61");
  pc.Type("{Tab}{Tab}");
  EXPECT_EQ(Totals(), Repeated("     0.00", 5));
  pc.Type("{Tab}{Esc}");
  EXPECT_THAT(Screen(), HasSubstr(kTitle));
}

TEST_F(Calculator, TheHighlightWrapsToTheOtherEnd) {
  // The moves build on one another. Entries 1 to 45 form the first menu and 46 to 90 the second,
  // and Right adds 17: from 30 that would be 47, past the end, so it wraps to 1. Enter on entry 35
  // opens the second menu.
  const std::pair<const char*, const char*> moves[] = {
      {"{Up}", " 45"},           {"{Down}", " 1"},
      {"{Right}", " 18"},        {"{Down 12}{Right}", " 1"},
      {"{Down 9}{Left}", " 45"}, {"{Up 10}{Enter}{Up}", " 90"},
      {"{F1} {Down}", " 46"},    {"{Esc}", " 1"}};
  for (const auto& [keys, entry] : moves) {
    pc.Type(keys);
    EXPECT_EQ(pc.Read(22, 10, 3), entry) << keys;
  }
  pc.Type("{Down 17}");
  EXPECT_EQ(pc.Read(4, 32, 12), "Dat Drive");
  EXPECT_EQ(pc.AttributeAt(4, 32), 0x7E);
  EXPECT_EQ(pc.AttributeAt(20, 6), 0x71);
}

TEST_F(Calculator, TheHighlightShowsOnAMonochromeScreen) {
  pc.display.is_monochrome = true;
  // The constructor has already drawn the screen in color, so the calculator is opened again after
  // the switch to monochrome.
  Open(kCalculator);
  EXPECT_EQ(pc.AttributeAt(4, 6), 0x0F);
  EXPECT_EQ(pc.AttributeAt(5, 6), 0x70);
}

TEST_F(Calculator, TypedRatesLastUntilANewEstimate) {
  pc.Type("{Enter}100{Enter}c{Enter}2{Enter}.5{Enter}y{Enter}");
  EXPECT_EQ(pc.Read(22, 73, 4), " YES");
  pc.Type("{Esc}");  // only ends the wait
  pc.Type("c{Esc}{Up 11}{Enter}");
  // Markup 2 turns the price of 100 into 200, and the rate .5 adds another 100. Visiting the
  // second menu in between must not reset them.
  EXPECT_EQ(Totals(), "   200.00   100.00     0.00   100.00   300.00");
  pc.Type("{Tab}{Tab}c");
  EXPECT_EQ(pc.Read(4, 72, 6) + pc.Read(6, 72, 6), " 1.15 .075");
}

TEST_F(Calculator, APrinterFaultLosesNothingAndEachMenuPrintsItsOwnForm) {
  pc.Type(kSampleEstimate);
  pc.printer_status = 0x20;
  pc.Type("p");
  EXPECT_THAT(pc.Read(22), HasSubstr("Out of paper"));
  pc.Pass(2100ms);
  pc.printer_status = 0x90;
  pc.Type("P");
  // Exchanging the printed text for an empty string lets the second form be checked on its own.
  EXPECT_THAT(std::exchange(pc.printed, ""), HasSubstr("Total Price    309.61"));
  // Eleven steps up from entry 1 wrap through 45 to 35, the entry that opens the second menu. Its
  // form lists other parts but has the same total.
  pc.Type("{Up 11}{Enter}p");
  for (const std::string_view line :
       {u"║ Cache Ram  :    0       ║ Joystick    :    0       ║                         ║"_pc,
        u"║ Pipeline   :    0       ║ Light Pen   :    0       ║ Markup PC :    1.15     ║"_pc,
        u"║ Switch Box :    0       ║ Net Cable   :    0       ║ # Of Units:    2        ║"_pc,
        u"║ Cmos Batt  :    0       ║ Record CDROM:    0       ║ Discount  :    5        ║"_pc,
        u"║ Hareware   :    0       ║ Special Obj :    0       ║ Total Price    309.61   ║"_pc}) {
    EXPECT_THAT(pc.printed, HasSubstr(std::string(line) + "\r\n"));
  }
}

TEST_F(Calculator, HugeNumbersAreRefusedOrShownInFull) {
  pc.Type("{Enter}1E39{Enter}");
  EXPECT_EQ(pc.Read(5, 1, 15), "Redo from start");
  pc.Type("1099511627776{Enter}{Tab}");
  // 2^40 is exact in a float. The amount is wider than its field, so it grows to the left rather
  // than lose digits.
  EXPECT_EQ(pc.Read(19, 64), "1099511627776.00║");
  // 3E38 itself fits a float, but times 1.15 it does not, so the fault appears with the totals.
  // Replacing the price by 1 recovers: 1 * 1.15 * 1.075 gives 1.24.
  pc.Type(" {Enter}3E38{Enter}{Tab}");
  EXPECT_THAT(pc.Read(22), HasSubstr("Overflow"));
  pc.Type(" {Enter}1{Enter}");
  EXPECT_THAT(Totals(), HasSubstr("1.24"));
}

using Launcher = FakePcTest;

TEST_F(Launcher, SavesAll43TextsWithoutQuotes) {
  Open(kLauncher + "{F2}My \"title\"{Enter}{Up}{Enter}{Right}{Enter}Edit, now{Enter}");
  pc.Type("{Right}{Enter}{Right}{Enter} edit x{Enter}{Enter}{Up}{Enter}");
  // One beep for each of the two refused quotes in the title.
  EXPECT_THAT(pc.Pitches(), ElementsAre(800, 800));
  EXPECT_EQ(File("MENU.DAT"), "");

  pc.Type("{Right}{Enter}");
  const std::string blank = '"' + Repeated(" ", 23) + "\"\r\n";
  // The order is 21 names, 21 commands, then the title. "Edit, now" is name 2 and " edit x"
  // command 2, so they belong to the same entry.
  EXPECT_EQ(File("MENU.DAT"), blank + "\"Edit, now\"\r\n" + Repeated(blank, 16) +
                                  "\"    Enter Menu Name    \"\r\n\"  Enter Menu Command   \"\r\n"
                                  "\"  Save Menu Changes    \"\r\n" +
                                  blank + "\" edit x\"\r\n" + Repeated(blank, 19) +
                                  "\"My title\"\r\n");
  pc.Type("{Down}{Left}{Enter}");
  EXPECT_EQ(LastCommand(), " edit x");
  EXPECT_EQ(pc.Read(5, 28, 10), "║Edit, now");  // the cursor is where the next Enter acts
}

TEST_F(Launcher, AShortFileIsUsedAsFarAsItGoes) {
  const std::string short_file = "\"" + Repeated("n", 30) + "\"\r\n\"two\"\r\n";
  File("MENU.DAT") = short_file;
  Open(kLauncher);
  // Names are cut to 25 characters, so the second begins at column 29. Texts the file lacks keep
  // their built-in wording, and opening the launcher does not write the file.
  EXPECT_EQ(pc.Read(5, 4, 30), Repeated("n", 25) + "two");
  EXPECT_THAT(pc.Read(17), HasSubstr("Save Menu Changes"));
  EXPECT_EQ(File("MENU.DAT"), short_file);
}

TEST_F(Launcher, NothingOfAnOldTextShowsBehindTheNew) {
  // After the 21 names, the 24th text is the command of entry 3, the one edited below with a much
  // shorter text.
  File("MENU.DAT") = Repeated("\"\"\r\n", 23) + Repeated("old ", 10);
  Open(kLauncher + "{F2}title");
  EXPECT_EQ(pc.Read(21, 2, 78), ">title");
  pc.Type("{Enter}{Up}{Right}{Enter}{Left}{Enter}dir");
  EXPECT_EQ(pc.Read(5, 54, 23), ">dir");
  EXPECT_THAT(Screen(), Not(HasSubstr("old")));
}

using DosCommandMenu = FakePcTest;

TEST_F(DosCommandMenu, JoinsTheSwitchToTheCommandWord) {
  // A lone question mark becomes " /?"; the other inputs are appended as typed, with their blanks
  // and without an added one.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"{Down 2}{Right}", "/w", "dir/w"},
      {"{Left}", "?", "chkdsk /?"},
      {"", "? ", "append? "},
      {"{Up 2}{Left 2}", "", "mem"},
      {"{Up 2}{Left 3}", " x", "vsafe x"},
      {"{Up}{Left}", "", "-----"}};
  for (const auto& [moves, typed, command] : cases) {
    Open(kCommands + moves + "{Enter}" + typed + "{Enter}");
    EXPECT_EQ(LastCommand(), command);
  }
  pc.Type(" ");
  EXPECT_EQ(pc.Read(17, 65, 10), "► Menu   ◄");
  // Down and Right wrap from here to the first entry, APPEND.
  pc.Type("{Down}{Right}");
  pc.Pass(5s);
  EXPECT_EQ(pc.Read(4, 5, 10) + pc.Read(20, 58, 17), "► APPEND ◄12-20-1995  10:20");
}

}  // namespace
}  // namespace test
