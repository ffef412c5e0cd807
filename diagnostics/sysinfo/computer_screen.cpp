/*
 * Fills a page with what the probes find out about the machine: BIOS, bus, processor, coprocessor,
 * keyboard and feature flags. The frame and the fixed labels are drawn first, and the values are
 * then printed at set rows and columns beside them. Moving a label therefore means moving the
 * matching position in the code.
 */
#include <array>

#include "diagnostics/sysinfo/computer_probes.h"
#include "diagnostics/sysinfo/info_screen.h"
#include "diagnostics/sysinfo/machine_models.h"
#include "diagnostics/sysinfo/processor_probes.h"
#include "diagnostics/sysinfo/screens.h"

namespace diagnostics {
namespace {

constexpr PanelTexts kPanelTexts = {
    " Version 1.2           KESTREL AMBER NETWORKS 555-0147             TN Edition ",
    "                                                                              ",
    kInfoPanelTexts.prompt,
};

constexpr std::string_view kLabels = R"(
                                   Computer

  BIOS Category     :
  BIOS I.D.         :
  BIOS Date         :
  Bus Type          :                    DMA Channel 3 used            :
                                         2nd 8259 installed            :
  Processor         :                    Real Time Clock installed     :
  Math Co-processor :                    Keyboard Int. (INT 15/AH=4F)  :
  Processor Speed   :                    Wait for External Event       :
  Processor Mode    :                    Extended BIOS allocated       :

  Keyboard Type     :
)";

// By BusType, FpuType and CpuMode.
constexpr std::array kBusNames = {"", "ISA", "MCA", "EISA"};
// The position in the list is the enumerator's value, so the order must follow FpuType.
constexpr std::array kCoprocessorNames = {"Not Installed", "8087", "80287", "80387", "Internal"};
constexpr std::array kModeNames = {"Not supported", "Real", "Protected", "V86"};

const char* ByBusWidth(const char* narrow, const char* wide) {
  return GetCpuBusWidth() == CpuBusWidth::k16Bits ? wide : narrow;
}

// The bus width tells apart chips that share one CpuType: k8086 with a 16-bit bus gives "8086",
// otherwise "8088". The 80486 is named by its coprocessor instead, SX when there is none. A type
// without a case gives an empty name.
const char* ProcessorName(CpuType cpu, FpuType fpu) {
  switch (cpu) {
    case CpuType::kNec: return ByBusWidth("NEC V20", "NEC V30");
    case CpuType::k8086: return ByBusWidth("8088", "8086");
    case CpuType::k80186: return ByBusWidth("80188", "80186");
    case CpuType::k80286: return "80286";
    case CpuType::k80386: return "80386";
    case CpuType::k80486: return fpu == FpuType::kNone ? "80486SX" : "80486DX";
    case CpuType::kPentium: return "Pentium";
    default: return "";
  }
}

void ShowBios() {
  // On a BIOS without a configuration table, submodel and revision are 0, so a model byte of FC is
  // shown as FC 00 00.
  const MachineModel machine = GetMachineModel();
  const ShortText date = GetBiosDate();
  PrintValue({8, 24}, MachineName(machine, date));
  PrintValue({9, 24}, Join(Hexadecimal(machine.model, 2), ' ', Hexadecimal(machine.submodel, 2),
                           ' ', Hexadecimal(machine.revision, 2)));
  PrintValue({10, 24}, date);
  PrintValue({11, 24}, kBusNames[static_cast<int>(GetBusType())]);
}

void ShowProcessor() {
  const CpuType cpu = GetCpuType();
  const FpuType fpu = GetFpuType();
  PrintValue({13, 24}, ProcessorName(cpu, fpu));
  // Types numbered above kInternal are shown as "Internal", which keeps the index inside the
  // table.
  PrintValue({14, 24}, kCoprocessorNames[static_cast<int>(std::min(fpu, FpuType::kInternal))]);
  PrintValue({15, 24}, Digits(MeasureCpuMhz()) += "Mhz");
  PrintValue({16, 24}, kModeNames[static_cast<int>(GetCpuMode())]);
}

// The labels stand in the order of the bits, from the highest down.
void ShowFeatures(uint8_t features) {
  // The shift binds tighter than the mask: i = 0 tests 0x80 on row 11, and i = 5 tests 0x04 on row
  // 16. Features of 0x70 give No, then three times Yes, then twice No.
  for (int i = 0; i < 6; ++i) PrintYesOrNo({11 + i, 75}, (features & 0x80 >> i) != 0);
}

}  // namespace

void ComputerScreen() {
  DrawInfoScreenFrame(kPanelTexts, kLabels);
  ShowBios();
  ShowProcessor();
  // The keyboard probe empties the buffer, so keys typed while the page was being filled are lost
  // here.
  PrintValue({18, 24}, IsEnhancedKeyboard() ? "Enhanced Keyboard" : "Standard Keyboard");
  // Without a configuration table the six answers stay blank, as nothing is known, rather than
  // reading No.
  if (const auto features = GetBiosFeatureFlags()) ShowFeatures(*features);
  CloseInfoScreen();
}

}  // namespace diagnostics
