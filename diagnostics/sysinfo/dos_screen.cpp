/*
 * Shows the DOS version, its maker and where it is loaded, next to a column of Yes or No answers
 * for the resident extensions. The extensions come from a table of labels and probes, walked from
 * top to bottom. The kernel's lines are printed afterwards, partly at set positions and partly
 * running on from the text before.
 */
#include <array>

#include "diagnostics/sysinfo/dos_probes.h"
#include "diagnostics/sysinfo/info_screen.h"
#include "diagnostics/sysinfo/screens.h"

namespace diagnostics {
namespace {

constexpr std::string_view kLabels = R"(
                                      DOS

  DOS Version    :
  DOS OEM Number :
  DOS Loaded     :
)";

// Keyed by what GetDrDosCode returns. Its 0, for any other DOS, has no entry.
constexpr auto kDrDosCodeTable = std::to_array<CodeName>({
    {0x01, "(Muliti-User DR-DOS)"},
    {0x60, "(DOS Plus)"},
    {0x63, "(DR-DOS 3.41)"},
    {0x64, "(DR-DOS 3.42)"},
    {0x65, "(DR-DOS 5.0)"},
    {0x67, "(DR-DOS 6.0)"},
    {0x70, "(PalmDOS)"},
    {0x71, "(DR-DOS 6.0)"},
    {0x72, "(Novell DOS 7.0)"},
});

constexpr auto kDosOemNameTable = std::to_array<CodeName>({
    {0x00, "(PC-DOS)"},
    {0x01, "(Compaq DOS)"},
    {0x04, "(AT&T DOS)"},
    {0x05, "(Zenith DOS)"},
    {0x06, "(Hewlett-Packard DOS)"},
    {0x07, "(MS-DOS)"},
    {0x0D, "(Packard-Bell DOS)"},
    {0x16, "(DEC DOS)"},
    {0x23, "(Olivetti DOS)"},
    {0x29, "(Toshiba DOS)"},
    {0x4D, "(Hewlett-Packard DOS)"},
    {0xFF, "(MS-DOS)"},
});

struct Extension {
  const char* label;
  bool (*is_installed)();
};

// The order here is the order on the screen. The 15 entries take rows 7 to 21, the last of the
// work area, so one more would land on the prompt panel.
constexpr auto kDosExtensionProbeTable = std::to_array<Extension>({
    {"ANSI.SYS installed     :", IsAnsiSysInstalled},
    {"APPEND.EXE installed   :", IsAppendInstalled},
    {"ASSIGN.COM installed   :", IsAssignInstalled},
    {"DISPLAY.SYS installed  :", IsDisplaySysInstalled},
    {"DOSKEY.COM installed   :", IsDoskeyInstalled},
    {"DRIVER.SYS installed   :", IsDriverSysInstalled},
    {"EGA.SYS installed      :", IsEgaSysInstalled},
    {"GRAFTABL.COM installed :", IsGraftablInstalled},
    {"GRAPHICS.COM installed :", IsGraphicsInstalled},
    {"KEYB.COM installed     :", IsKeybInstalled},
    {"NLSFUNC.EXE installed  :", IsNlsfuncInstalled},
    {"PRINT.COM installed    :", IsPrintInstalled},
    {"SHARE.EXE installed    :", IsShareInstalled},
    {"SHELLB.COM installed   :", IsShellbInstalled},
    {"XMS2EMS.SYS installed  :", IsXms2EmsInstalled},
});

void ShowKernel() {
  const Version version = GetDosVersion();
  const int oem = GetDosOemNumber();
  const int dr_dos = GetDrDosCode();

  PrintVersion({8, 21}, version);
  // Major version 6 with OEM number 0 is labelled as IBM's. The Print calls that follow name no
  // position and go on from where this one ends.
  PrintValue({8, 26}, version.major == 6 && oem == 0 ? "(IBM DOS 6.1)" : "");
  Print(NameOf(dr_dos, kDrDosCodeTable));
  if (const auto shell = Get4DosVersion()) Print("(4DOS ", VersionText(*shell), ')');

  PrintValue({9, 21}, Hexadecimal(oem, 2) += 'h');
  // Skipped for the DR-DOS family, which was already named by its own code on the row above.
  if (dr_dos == 0) PrintValue({9, 26}, NameOf(oem, kDosOemNameTable));

  // Gates the probe for the high memory area: a major version above 4 passes, and so does DR-DOS
  // code 0x67, but not 0x65. Those that do not pass are shown as "Low" without being asked.
  const bool can_load_high = version.major > 4 || dr_dos > 0x65;
  PrintFlag({10, 21}, can_load_high && IsDosInHma() ? "High" : "Low");
}

}  // namespace

void DosScreen() {
  DrawInfoScreenFrame(kInfoPanelTexts, kLabels);
  // The row counter lives in the loop's header and moves on in the second print, so label and
  // answer share a row.
  for (int row = 7; const auto& [label, is_installed] : kDosExtensionProbeTable) {
    PrintAt({row, 50}, kInfoLabelColor, label);
    PrintYesOrNo({row++, 75}, is_installed());
  }
  ShowKernel();  // last, since a long flavour runs over a label
  CloseInfoScreen();
}

}  // namespace diagnostics
