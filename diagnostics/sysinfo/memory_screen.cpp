/*
 * Fills one page with memory sizes, driver versions and states. The labels are drawn first, and
 * most values are printed over them only if their probe answers, so a blank means no answer. The
 * processor type decides what may be asked: extended memory, XMS and DPMI from the 80286 on, the
 * memory manager from the 80386 on. VCPI is asked about last, since it depends on the manager
 * found.
 */
#include <array>

#include "diagnostics/sysinfo/info_screen.h"
#include "diagnostics/sysinfo/memory_probes.h"
#include "diagnostics/sysinfo/processor_probes.h"
#include "diagnostics/sysinfo/screens.h"

namespace diagnostics {
namespace {

constexpr PanelTexts kPanelTexts = {
    kInfoPanelTexts.title,
    kInfoPanelTexts.subtitle,
    "                        Press any key for the main menu....                   ",
};

// The heading falls on row 6, so the first labels are on row 8. Moving a line here means changing
// the row numbers in the functions below.
constexpr std::string_view kLabels = R"(
                                    Memory

  Total Conventional Memory :               Total EMS Memory    :
  Free Conventional Memory  :               Free EMS Memory     :
                                            EMS Version         :
  Total Extended Memory     :               EMS Address Page    :
  Free Extended Memory      :               Handles in Use      :

  Available XMS Memory      :               DPMI Installed      :
  Largest XMS Memory Block  :               DPMI Version        :
  XMS Version               :
  XMS Driver Version        :               VCPI Installed      :
  A20 Address Line          :               VCPI Version        :
  High Memory Area          :
  386 Extended Memory Mamager :
)";

// The columns of the values, just past the colons of the left and right labels.
constexpr int kLeft = 32;
constexpr int kRight = 68;

// Code 0x0000 is a real entry, so a missing answer has to be told by the empty optional and not by
// zero.
constexpr auto kMemoryManagerTable = std::to_array<CodeName>({
    {0x0000, "Quadtel QMAPS or Hewlett-Packard HPMM.SYS"},
    {0x0001, "Microsoft EMM386.EXE"},
    {0x0003, "Microsoft Windows 3.x WIN386.EXE"},
    {0x0EDC, "DR-DOS 6.0 EMM386.SYS"},
    {0x4560, "Qualitas 386MAX"},
    {0x4D43, "V Communication's Memory Commander"},
    {0x5145, "Quarterdeck QEMM-386"},
    {0x524D, "Helix Netroom RM386"},
});

// The three probes stand alone: if one fails, its two rows stay blank and the others still print.
// The caller checks IsXmsPresent first, as CallXms does not.
void ShowXms() {
  if (const auto free = GetXmsFreeMemory()) {
    PrintKilobytes({14, kLeft}, free->total);
    PrintKilobytes({15, kLeft}, free->largest_block);
  }
  if (const auto versions = GetXmsVersions()) {
    PrintVersion({16, kLeft}, versions->interface);
    PrintVersion({17, kLeft}, versions->driver);
  }
  if (const auto state = GetHmaA20State()) {
    PrintFlag({18, kLeft}, state->is_a20_enabled ? "Enabled" : "Not Enabled");
    PrintFlag({19, kLeft}, state->has_hma ? "Available" : "Not Available");
  }
}

// The driver counts in pages of 16 kilobytes, so 256 pages show as 4096K.
void ShowEmsSizes(EmsPages pages) {
  PrintKilobytes({8, kRight}, pages.total * EmsPages::kPageKilobytes);
  PrintKilobytes({9, kRight}, pages.free * EmsPages::kPageKilobytes);
}

void ShowEms() {
  // Without a driver both sizes read "0K", while the version, address and handles stay blank.
  if (!IsEmsPresent()) return ShowEmsSizes({0, 0});
  if (const auto pages = GetEmsPages()) ShowEmsSizes(*pages);
  if (const auto version = GetEmsVersion()) PrintVersion({10, kRight}, *version);
  if (const auto use = GetEmsFrameAndHandles()) {
    PrintValue({11, kRight}, Hexadecimal(use->frame_segment));
    PrintValue({12, kRight}, Digits(use->handles));
  }
}

// "yes" with the version below it, or "no".
void ShowInterface(int row, std::optional<Version> version) {
  // The version takes the next row: 15 for DPMI on row 14, and 18 for VCPI on row 17.
  PrintYesOrNo({row, kRight}, version.has_value());
  if (version) PrintVersion({row + 1, kRight}, *version);
}

// True if it is one that we know.
bool ShowMemoryManager() {
  const std::optional<uint16_t> product = GetMemoryManagerCode();
  // Null stands both for no answer and for a code not in the table; the two share one message.
  const char* name = product ? NameOf(*product, kMemoryManagerTable, nullptr) : nullptr;
  PrintValue({21, 35}, name != nullptr ? name : "Unknown or 386 Memory Manager not installed!");
  return name != nullptr;
}

}  // namespace

void MemoryScreen() {
  DrawInfoScreenFrame(kPanelTexts, kLabels);
  const CpuType cpu = GetCpuType();
  PrintKilobytes({8, kLeft}, GetConventionalMemory());
  PrintKilobytes({9, kLeft}, GetFreeConventionalMemory());

  // Relies on the CpuType values rising with the generations.
  const bool reaches_extended_memory = cpu >= CpuType::k80286;
  if (reaches_extended_memory) {
    PrintKilobytes({11, kLeft}, GetCmosExtendedMemory());
    // An extended memory driver commonly takes over this BIOS call and reports less, so the figure
    // stands for what is still free, against the CMOS total above.
    PrintKilobytes({12, kLeft}, GetBiosExtendedMemory());
  }
  const bool has_xms = reaches_extended_memory && IsXmsPresent();
  if (has_xms) ShowXms();
  ShowEms();
  ShowInterface(14, reaches_extended_memory ? GetDpmiVersion() : std::nullopt);

  // ShowMemoryManager prints as well as answers, so it must stay last: the tests before it keep
  // the row blank without XMS or a 386.
  const bool has_known_manager = has_xms && cpu >= CpuType::k80386 && ShowMemoryManager();
  // With no known manager the row says "no" without a call to the driver.
  ShowInterface(17, has_known_manager ? GetVcpiVersion() : std::nullopt);
  CloseInfoScreen();
}

}  // namespace diagnostics
