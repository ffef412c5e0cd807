/*
 * Takes the shop's side of the program through real runs in DOSBox: the price estimate, the
 * launcher with its saved slots, and DOS commands. Results are read from files on the emulated
 * disk, such as the printer's output or what a launched batch file wrote, as well as from the
 * screen. Several tests queue a second run in the same folder, so that only what was saved to disk
 * can carry over.
 */
#include "common/code_page.h"
#include "tests/dos/fixture.h"

namespace test {
namespace {

using namespace main_menu;
using ShopCounter = DosTest;

// The totals can be followed by hand: 210.00 * 1.15 is 241.50, 7.5% of that is 18.1125, printed as
// 18.11, and with 50.00 for labor the sum is 309.61.
constexpr Picture kSampleForm =
    uR"(
╔══════════════════════════════════════════════════════════════════════════════╗
║     Kestrel Amber Networks Computer Estamate For New Systems and Upgrades    ║
╠═════════════════════════╦══════════════════════════╦═════════════════════════╣
║ CPU Chip   :    100     ║ DAT Drive   :    0       ║ Win 3.1  :     0        ║
║ MainBoard  :    0       ║ Ext Drive   :    0       ║ Win 95   :     0        ║
║ Cpu Case   :    0       ║ LAN NetWork :    0       ║ Win FWG  :     0        ║
║ Memory     :    0       ║ WAN NetWork :    0       ║ Win NT   :     0        ║
║ Floppy     :    0       ║ TV Card     :    0       ║ OS2      :     0        ║
║ HardDrive  :    0       ║ Video Ram   :    0       ║ Dos      :     0        ║
║ Vidio Card :    0       ║ EtherNet    :    0       ║ Unix     :     0        ║
║ KeyBoard   :    0       ║ EN Port HUB :    0       ║ Delivery :     0        ║
║ Monitor    :    0       ║ Cooling Fan :    0       ║ Service  :     0        ║
║ Modem      :    0       ║ SCSI Card   :    0       ║ Setup    :     0        ║
║ Sound Card :    0       ║ TrackBall   :    0       ║ Labor    :     50       ║
║ CDROM Drive:    0       ║ QuickCam    :    0       ╠═════════════════════════╣
║ I/O Card   :    0       ║ Zip Drive   :    0       ║ Retail Total   241.50   ║
║ Mouse      :    0       ║ BKUP P.S.   :    0       ║ Sales Taxes     18.11   ║
║ Scanner    :    0       ║ Tape BackUp :    0       ║ Total Labor     50.00   ║
║ Speaker    :    0       ║ 2nD H.D.    :    0       ║ Parts Costs    210.00   ║
║ Printer    :    0       ║ Data Switch :    0       ║ Total Price    309.61   ║
╠═════════════════════════╩══════════════════════════╩═════════════════════════╣
║ Time:          Date:            Customer:              Del Date:             ║
╚══════════════════════════════════════════════════════════════════════════════╝
)"_picture;

TEST_F(ShopCounter, AnEstimateIsTheSameWithAndWithoutTheCoprocessor) {
  std::string form;
  for (int row = 1; row <= kSampleForm.height; ++row)
    form += std::string(kSampleForm.Row(row)) + "\r\n";

  // NO87 makes the second run calculate in software even though a coprocessor is present, and its
  // value is echoed at the start. Finding that text in ECHO.TXT proves that the setting took
  // effect.
  Boot({"printer", "diagnost", "set NO87=software", "diagnost > echo.txt"});
  for (int run = 1; run <= 2; ++run) {
    pc->WaitFor(kTitle);
    const TextScreen screen = TypeAndWaitFor(kCalculator + std::string(kSampleEstimate) + "{Tab}",
                                             "Total Price :   309.61");
    EXPECT_EQ(screen.Read(16, 56, 24) + screen.Read(17, 68, 12),
              "Retail Total:   241.50:    18.11");
    pc->Type(" p{Esc}{Esc}");
    // Both runs print to the same file, so after the second it must hold the form twice, with no
    // byte different between the copies.
    EXPECT_EQ(File("PRINTER.TXT"), Repeated(form, run));
  }
  pc->WaitForEnd();
  EXPECT_THAT(File("ECHO.TXT"), testing::StartsWith("software\r\n"));
}

TEST_F(ShopCounter, ASavedSlotRunsAfterARestart) {
  // Writes its first argument to a file, so "now" in RAN.TXT shows that the slot passed on the
  // whole command line and not just the program's name.
  emulator::WriteBytes(data.path() / "JOB.BAT", "echo %1>> ran.txt\r\n");
  StartDiagnostics({"diagnost"});
  pc->Type(kLauncher + "{Up}{Enter}{Enter}Backup{Enter}{Right}{Enter}{Enter}job now{Enter}");
  TypeAndWaitFor("{Right}{Enter}{Esc}{Esc}", kTitle);
  // The second run must read the slot from disk, as the run that filled it has ended.
  TypeAndWaitFor(kLauncher, "║Backup");
  pc->Type("{Enter}");
  EXPECT_EQ(File("RAN.TXT"), "now\r\n");
}

TEST_F(ShopCounter, SavesStayAtHomeWhileChildrenGoElsewhere) {
  create_directory(data.path() / "SHOP");
  create_directory(data.path() / "GAMES");
  // The child leaves both another directory on C: and another current drive, so a save by bare
  // file name would then miss SHOP.
  emulator::WriteBytes(data.path() / "SHOP/AWAY.BAT", "cd \\games\r\ne:\r\n");
  StartDiagnostics({"cd shop"});
  pc->Type(kLauncher + "{Up}{Right}{Enter}{Enter}away{Enter}{Down}{Left}{Enter}");
  pc->Type("{Up}{Left}{Enter}{Esc}" + kColorChart + "{Enter}{Esc}");
  EXPECT_THAT(File("SHOP/MENU.DAT"), HasSubstr("away"));
  EXPECT_EQ(File("SHOP/PROG.DAT"), "0,0,0,1,1\r\n");
  EXPECT_TRUE(is_empty(data.path() / "GAMES"));
  // The program keeps its files at home without undoing the child's move: a shell opened
  // afterwards still starts on E:.
  TypeAndWaitFor(kShell, "E:\\>");
}

TEST_F(ShopCounter, ADosCommandRunsWithItsSwitch) {
  StartDiagnostics();
  // PROG.DAT exists because the program writes it on starting. Seeing its text shows that what was
  // typed after the choice reached the command.
  TypeAndWaitFor(kCommands + Choose(6, 5) + " prog.dat{Enter}", "0,0,0,14,1");
  TypeAndWaitFor(" ", "Dos Command Line Switch:");
}

}  // namespace
}  // namespace test
