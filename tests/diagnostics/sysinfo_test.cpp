// The machines that no emulator here offers.
#include <algorithm>

#include "diagnostics/sysinfo/machine_models.h"
#include "tests/fake_pc/fixture.h"

namespace test {
namespace {

using namespace main_menu;
using namespace platform;
using namespace std::string_view_literals;
using fake::FakeMachine;
using enum fake::FakeProcessor::Generation;
using enum fake::FakeProcessor::Coprocessor;

constexpr int kMultiplex = 0x2F;

// Opens an information screen on a machine whose processor, interrupts, ports and memory the test
// has set up, then reads the values by screen column. An interrupt is answered by number and
// function, either with fixed registers or by a handler.
class SystemInformation : public FakePcTest {
 protected:
  // The values of rows `first` to `last`, joined by bars.
  std::string Column(int column, int first, int last, int width = 18) const {
    std::string values = pc.Read(first, column, width);
    while (first++ < last) values += '|' + pc.Read(first, column, width);
    return values;
  }

  void InstallConfigurationTable(std::string_view model_to_features) {
    machine.Answer(0x15, 0xC0, {.bx = 0xE6F5, .es = 0xF000});
    // Interrupt 15h, function C0h, points ES:BX at the table. Its first word is a length, so the
    // model byte stands at offset 2, followed by submodel, revision and features.
    machine.Poke(Far(0xF000, 0xE6F5 + 2), model_to_features);
  }

  void InstallXms() {
    machine.Answer(kMultiplex, 0x4300, {.ax = 0x80});
    // Function 4310h returns the driver's entry point, C900:0005. The later requests go there by
    // far call, with the function in AH: 00h for versions, 07h for the A20 line, 08h for free
    // memory.
    machine.Answer(kMultiplex, 0x4310, {.ax = 0x4310, .bx = 5, .es = 0xC900});
    machine.Answer(FakeMachine::kFarCall, 0x00, {.ax = 0x0300, .bx = 0x0310, .dx = 1});
    machine.Answer(FakeMachine::kFarCall, 0x07, {.ax = 0});
    machine.Answer(FakeMachine::kFarCall, 0x08, {.ax = 40000, .dx = 65000});
  }

  FakeMachine& machine = pc.machine;
};

TEST_F(SystemInformation, Processors) {
  // The same generation reads differently with its state: a fourth member of 1 turns Real into
  // Protected on the 80286 and V86 on the 80386. A projective coprocessor beside an 80386 is an
  // 80287, an affine one an 80387. Families 6 and 15 leave the name blank, and the zeros in the
  // tenth case end at the ceiling of 65535Mhz instead of a division by zero.
  const std::pair<fake::FakeProcessor, const char*> cases[] = {
      {{kNec, kNone, false}, "NEC V20|Not Installed|43Mhz|Not supported"},
      {{k8086, kProjective, true}, "8086|8087|216Mhz|Not supported"},
      {{k80186, kNone, false}, "80188|Not Installed|216Mhz|Not supported"},
      {{k80286, kProjective, true, 1}, "80286|80287|32Mhz|Protected"},
      {{k80386, kProjective, true, 1}, "80386|80287|32Mhz|V86"},
      {{k80386, kAffine}, "80386|80387|32Mhz|Real"},
      {{k80386, kNone}, "80386|Not Installed|32Mhz|Real"},
      {{k80486, kNone, true, 4}, "80486SX|Not Installed|33Mhz|Real"},
      {{kWithCpuId, kAffine, true, 0, 5, 90, 68}, "Pentium|Internal|100Mhz|Real"},
      {{kWithCpuId, kAffine, true, 0, 6, 0, 0}, "|Internal|65535Mhz|Real"},
      {{kWithCpuId, kAffine, true, 0, 15, 3200}, "|Internal|3200Mhz|Real"},
  };
  for (const auto& [processor, readings] : cases) {
    machine.processor = processor;
    // Kept for comparison, since examining the processor must leave the ports as they were and
    // interrupts enabled.
    const auto ports = machine.ports;
    Open(kComputer);
    EXPECT_EQ(Column(24, 13, 16), readings);
    EXPECT_EQ(machine.ports, ports);
    EXPECT_TRUE(machine.are_interrupts_enabled);
  }
}

TEST(MachineName, TakesTheFirstRuleThatFits) {
  // Order matters among the rules: the first two cases share model, submodel and date, and the
  // revision alone separates them. The two "Unknown" texts differ in one capital, which the
  // comparison respects.
  const std::tuple<diagnostics::MachineModel, const char*, const char*> cases[] = {
      {{0xFC, 0x01, 0x20}, "01/15&88", "AST"},
      {{0xFC, 0x01, 0x00}, "01/15&88", "Toshiba T5200/100"},
      {{0xFC, 0x01, 0x00}, "01/10/84", "IBM AT compatible"},
      {{0xFC, 0x00, 0x00}, "01/10/84", "IBM AT Model 068/099"},
      {{0xF8, 0x07, 0x04}, "", "Unknown Model!"},
      {{0xF8, 0x7F, 0x00}, "", "PS/2"},
      {{0x12, 0x00, 0x00}, "", "Unknown model!"}};
  for (const auto& [model, date, name] : cases)
    EXPECT_STREQ(diagnostics::MachineName(model, date), name);
}

TEST_F(SystemInformation, AnXtUnderDos2) {
  machine.processor = {k8086, kNone, false};
  machine.SetDosVersion(2, 10, 0);
  // With a null vector there is nothing to call at interrupt 2Fh, so the screens must do without
  // it.
  machine.SetVector(kMultiplex, {});
  // The date takes F000:FFF5 to FFFC, a zero follows, and FEh lands on the model byte at FFFE. The
  // sv suffix keeps the zero from ending the text.
  machine.Poke(Far(0xF000, 0xFFF5), "11/08/82\0\xFE"sv);
  machine.ports[0x3B5] = 0x11;
  Open(kComputer);
  EXPECT_EQ(Column(24, 8, 11), "IBM PC/XT|FE 00 00|11/08/82|ISA");
  EXPECT_EQ(pc.Read(18, 24) + pc.Read(11, 75), "Standard Keyboard");
  pc.Type(" " + kMemory);
  EXPECT_EQ(Column(32, 8, 14, 8), "640K|500K|||||");
  EXPECT_EQ(Column(68, 8, 17), "0K|0K|||||no|||no");
  pc.Type(" " + kVideo);
  EXPECT_EQ(Column(42, 10, 14, 38), "MDA - Monochrome Display Adapter||||no");
  // Looking for the display adapter must leave this video port as it was.
  EXPECT_EQ(machine.ports[0x3B5], 0x11);
  pc.Type(" " + kDosVersions);
  EXPECT_EQ(Column(21, 8, 10), "2.10|00h  (PC-DOS)|Low");
  EXPECT_THAT(Screen(), Not(HasSubstr("yes")));
  pc.Type(" " + kNetwork);
  EXPECT_EQ(Column(25, 8, 13, 8), "no||no||no|");
}

TEST_F(SystemInformation, A286WithXms) {
  machine.processor = {k80286};
  InstallConfigurationTable("\xFC\x01\x00\x70"sv);
  InstallXms();
  // CMOS bytes 17h and 18h are the low and high half of the extended memory size: FC00h is 64512K.
  // Interrupt 15h reports 384K separately.
  machine.cmos = {{0x17, 0x00}, {0x18, 0xFC}};
  machine.Answer(0x15, 0x88, {.ax = 384});
  // DX holds the DPMI version as two binary bytes, so 5Ah reads as 0.90.
  machine.Answer(kMultiplex, 0x1687, {.ax = 0, .dx = 0x005A});
  Open(kMemory);
  EXPECT_EQ(Column(32, 11, 19, 13), "64512K|384K||65000K|40000K|3.00|3.10|Not Enabled|Available");
  EXPECT_EQ(Column(68, 14, 17) + pc.Read(21), "yes|0.90||no");
}

TEST_F(SystemInformation, A386WithAMemoryManager) {
  InstallXms();
  Open(kMemory);
  EXPECT_EQ(pc.Read(12, 32, 8), "0K");  // interrupt 15h has returned untouched
  EXPECT_EQ(pc.Read(21, 35), "Unknown or 386 Memory Manager not installed!");

  // This bit in the BIOS data area announces the DMA services at interrupt 4Bh. Their maker code
  // 5145h is the letters QE, which identifies QEMM without help from interrupt 67h.
  machine.Poke(Far(0x40, 0x7B), "\x20");
  machine.Answer(0x4B, 0x8102, {.bx = 0x5145});
  pc.Type(" " + kMemory);  // with interrupt 67h still null
  EXPECT_EQ(pc.Read(21, 35) + pc.Read(17, 67), "Quarterdeck QEMM-386 no");

  machine.Answer(0x67, 0x41, {.bx = 0xE000});
  // Expanded memory is counted in pages of 16K: 2048 in total make 32768K, and the 100 free ones
  // 1600K.
  machine.Answer(0x67, 0x42, {.bx = 100, .dx = 2048});
  machine.Answer(0x67, 0x46, {.ax = 0x32});
  machine.Answer(0x67, 0x4B, {.bx = 5});
  machine.Answer(0x67, 0xDE, {.bx = 0x0100});
  // An expanded memory driver carries this device name at offset 0Ah of the segment that serves
  // interrupt 67h.
  machine.Poke(Far(0xC800, 0x0A), "EMMXXXX0");
  pc.Type(" " + kMemory);
  EXPECT_EQ(Column(68, 8, 18), "32768K|1600K|3.02|E000|5||no|||yes|1.00");
}

TEST_F(SystemInformation, APs2) {
  InstallConfigurationTable("\xF8\x0C\x00\xB6"sv);
  // FFFF:0005 is the same byte as F000:FFF5, the start of the BIOS date. Its control characters
  // must appear as glyphs and not move the cursor.
  machine.Poke(Far(0xFFFF, 5), "02\r\n\f/89");
  machine.Answer(kVideoBios, 0x1A, {.ax = 0x1A, .bx = 0x07});
  machine.Answer(kVideoBios, 0x12, {.bx = 0x0103});
  Open(kComputer);
  EXPECT_EQ(Column(24, 8, 11), "PS/2 Model 55SX|F8 0C 00|02♪◙♀/89|MCA");
  EXPECT_EQ(Column(75, 11, 16), "yes|no|yes|yes|no|yes");

  for (const auto& [version, readings] :
       {std::pair(0x0100, "yes|1.0|"), {0x0300, "yes|3.0|262144K"}}) {
    machine.Serve(kVideoBios, 0x4F00, [&, word = version](Registers& r) {
      const std::span<uint8_t> block = machine.Buffer(r.es);
      // Offset 4 holds the version word and 12h the memory size in blocks of 64K. Setting the byte
      // at 13h to 10h makes 4096 blocks, or 262144K, which is shown for version 3.0 but left blank
      // for 1.0.
      block[0x04] = Low(word), block[0x05] = High(word), block[0x13] = 0x10;
      r.ax = 0x004F;
    });
    pc.Type(" " + kVideo);
    EXPECT_EQ(Column(42, 11, 16), std::string("Monochrome|||") + readings);
  }
  machine.Answer(kVideoBios, 0x1F, {.ax = 0x1F1F});
  pc.Type(" " + kVideo);
  // The VESA row turns to no although that handler is still installed: once the adapter is known
  // as an XGA, its answer no longer counts.
  EXPECT_EQ(Column(42, 10, 14, 10), "XGA - Exte|Monochrome|||no");
}

TEST_F(SystemInformation, DrDosWith4Dos) {
  machine.SetDosVersion(3, 31, 0);
  machine.Answer(kDos, 0x4452, {.ax = 0x1072});
  machine.Answer(kDos, 0x52, {.bx = 0x26, .es = 0x100});
  machine.Poke(Far(0x100, 0x26 + 0x14), "\xFF\xFF");
  // The low byte of BX is the major version and the high byte the minor, so 0204h is 4.02.
  machine.Answer(kMultiplex, 0xD44D, {.ax = 0x44DD, .bx = 0x0204});
  for (const int function : {0x1A00, 0xAD80, 0x1000, 0xBC00, 0x1900}) {
    machine.Answer(kMultiplex, function, {.ax = 0xFF});
  }
  Open(kDosVersions);
  EXPECT_EQ(pc.Read(8, 21, 32), "3.31 (Novell DOS 7.0)(4DOS 4.02)");
  EXPECT_EQ(Column(21, 9, 10), "00h|High");
  // ANSI.SYS and SHELLB are not asked under this version, and EGA.SYS lacks its signature.
  EXPECT_EQ(Column(75, 7, 21), "no|no|no|no|no|no|no|no|no|yes|no|no|yes|no|no");
}

TEST_F(SystemInformation, ANetWareWorkstation) {
  machine.SetVector(0x5C, Far(0x2000, 0));
  machine.Answer(kMultiplex, 0x7A00, {.ax = 0xFF});
  machine.Answer(kMultiplex, 0x7AFF, {.cx = 0x8000});
  // BX gives version 3 and 1Ah = 26, CL the revision 05, and CH = 1 places the shell in expanded
  // memory.
  machine.Answer(kDos, 0xEA00, {.bx = 0x031A, .cx = 0x0105});
  machine.Answer(kDos, 0xDC, {.ax = 9});
  // FFh marks the request as failed, so the server's name and times stay blank and its version
  // reads 0.00.
  machine.Answer(kDos, 0xE3, {.ax = 0xFF});
  Open(kNetwork);
  EXPECT_EQ(Column(25, 8, 19, 15), "yes||yes||yes|3.26.05|Expanded Memory|||0.00||");

  machine.Serve(kDos, 0xE3, [&](Registers& r) {
    const std::span<uint8_t> request = machine.Buffer(r.ds);
    // Request and reply both start with a length word; the function code thus sits at request[2],
    // and the reply's data begin at offset 2.
    uint8_t* const reply = &machine.Buffer(r.es)[2];
    if (request[2] == 0x11) {
      std::ranges::copy("ACC\fUNTING"sv, reply);
      // Words here have the high byte first: 03E8h is 1000, 0011h is 17, 0040h is 64 and 0102h is
      // 258. The version bytes 3 and 0Bh read as 3.11.
      std::ranges::copy("\x03\x0B\x03\xE8\x00\x11\x00\x40\0\0\0\x01\x02"sv, reply + 0x30);
    } else if (request[2] == 0x16 && request[3] == 9) {
      // The login is given for connection 9, the number returned by function DCh. Its year counts
      // from 1900, so 64h is 2000 and appears as 00.
      std::ranges::copy("\x64\x03\x07\x09\x05\x00"sv, reply + 0x36);
    }
  });
  pc.Type(" " + kNetwork);
  EXPECT_EQ(Column(25, 16, 19, 20), "ACC♀UNTI|3.11||03-07-00 at 09:05:00");
  EXPECT_EQ(Column(75, 8, 11), "1000|17|258|64");
}

TEST_F(SystemInformation, ADriveListOfSeveralPages) {
  // F is a fixed disk, C a CD-ROM, R a removable drive and N a network drive. A dash is a letter
  // without a drive, and so are the letters past the end.
  constexpr std::string_view kKinds = "..FFFFFFC-RN";  // from A:
  const auto kind_of = [&](int number) {
    return number <= std::ssize(kKinds) ? kKinds[number - 1] : '-';
  };
  machine.Answer(kDos, 0x0E, {.ax = 32});
  machine.Serve(0x13, 0x08, [](Registers& r) { r.bx = r.dx == 0 ? 6 : 2, r.dx = 2; });
  machine.Serve(kMultiplex, 0x150B,
                [&](Registers& r) { r.bx = 0xADAD, r.ax = kind_of(r.cx + 1) == 'C'; });
  machine.Serve(kDos, 0x4408, [&](Registers& r) {
    r.ax = kind_of(r.bx) == 'F';
    r.flags = kind_of(r.bx) == 'F' || kind_of(r.bx) == 'R' ? 0 : kCarryFlag;
  });
  machine.Serve(kDos, 0x4409, [&](Registers& r) { r.dx = kind_of(r.bx) == 'N' ? 0x1000 : 0; });
  machine.Serve(kDos, 0x36, [&](Registers& r) {
    // A cluster of 64 * 512 bytes is 32K, so 65525 clusters make 2096800K. The screen divides that
    // by 1000 and shows 2,097M; the 47 free clusters, 1504K, round to 2M.
    r = {.ax = Word(0, kind_of(r.dx) == 'N' ? 128 : 64), .bx = 47, .cx = 512, .dx = 65525};
  });
  machine.Serve(kDos, 0x440D, [&](Registers& r) {
    const std::span<uint8_t> block = machine.Buffer(r.ds);
    // The 4 is the high byte of the cylinder count, 0400h = 1024; the other two are sectors per
    // track and heads.
    block[0x05] = 4, block[0x14] = 63, block[0x16] = 16;
  });

  Open(kDrives);
  EXPECT_EQ(Column(5, 9, 12, 76),
            "A:      Floppy Drive, 3½ 2.88M ED|B:      Floppy Drive, 5¼ 1.2M HD|"
            "C:      Fixed Disk                                      2M         2,097M|"
            "          16 Heads, 1024 Cylinders, 63 Sec/Track");
  // Drives C: to G: take two rows apiece and fill the page to row 20. One row is left, so H: moves
  // to the next page whole.
  EXPECT_EQ(pc.Read(19, 5, 2) + pc.Read(21), "G:");  // H: would have lost its second line
  pc.Type(" ");
  EXPECT_EQ(pc.Read(6, 39), "Drives");
  EXPECT_EQ(Column(5, 9, 14, 20),
            "H:      Fixed Disk|          16 Heads,|I:      CD-ROM Drive|"
            "K:      Removable|L:      Remote Drive|");
  EXPECT_EQ(pc.Read(13, 71), " 4,194M");
  pc.Type(" ");
  EXPECT_THAT(Screen(), HasSubstr(kTitle));
}

TEST_F(SystemInformation, ADriveThatRaisesACriticalErrorHasNoSizes) {
  // C: is sound but empty, D: is unformatted, and E: has a bad sector in its allocation table.
  std::string counted;
  machine.Answer(kDos, 0x0E, {.ax = 5});
  machine.Answer(kDos, 0x4408, {.ax = 1});
  machine.Serve(kDos, 0x4E, [&](Registers& r) {
    // A search on D: raises a critical error. The others report error 18, no more files, which
    // means an empty but readable drive.
    machine.has_critical_error = machine.Buffer(r.ds)[0] == 'D';
    r = {.ax = 18, .flags = kCarryFlag};
  });
  machine.Serve(kDos, 0x36, [&](Registers& r) {
    // Drive 3 adds 'C', so the string records which drives were asked for their free space, and in
    // what order.
    counted += static_cast<char>('@' + r.dx);
    machine.has_critical_error = counted.back() != 'C';
    r = {.ax = 4, .bx = 1000, .cx = 512, .dx = 1000};
  });
  Open(kDrives);
  EXPECT_EQ(Column(5, 9, 11, 2) + Column(76, 9, 11), "C:|D:|E:2M||");
  // D: failed the search and was not asked for its space. E: was asked, but the critical error
  // discards the numbers that came back.
  EXPECT_EQ(counted, "CE");
}

}  // namespace
}  // namespace test
