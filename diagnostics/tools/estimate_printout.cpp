#include "common/printer.h"
#include "diagnostics/tools/calculator_screens.h"

namespace diagnostics {
namespace {

constexpr Picture kForm =
    uR"(
╔══════════════════════════════════════════════════════════════════════════════╗
║     Kestrel Amber Networks Computer Estamate For New Systems and Upgrades    ║
╠═════════════════════════╦══════════════════════════╦═════════════════════════╣
║ CPU Chip   :            ║ DAT Drive   :            ║ Win 3.1  :              ║
║ MainBoard  :            ║ Ext Drive   :            ║ Win 95   :              ║
║ Cpu Case   :            ║ LAN NetWork :            ║ Win FWG  :              ║
║ Memory     :            ║ WAN NetWork :            ║ Win NT   :              ║
║ Floppy     :            ║ TV Card     :            ║ OS2      :              ║
║ HardDrive  :            ║ Video Ram   :            ║ Dos      :              ║
║ Vidio Card :            ║ EtherNet    :            ║ Unix     :              ║
║ KeyBoard   :            ║ EN Port HUB :            ║ Delivery :              ║
║ Monitor    :            ║ Cooling Fan :            ║ Service  :              ║
║ Modem      :            ║ SCSI Card   :            ║ Setup    :              ║
║ Sound Card :            ║ TrackBall   :            ║ Labor    :              ║
║ CDROM Drive:            ║ QuickCam    :            ╠═════════════════════════╣
║ I/O Card   :            ║ Zip Drive   :            ║ Retail Total :          ║
║ Mouse      :            ║ BKUP P.S.   :            ║ Sales Taxes  :          ║
║ Scanner    :            ║ Tape BackUp :            ║ Total Labor  :          ║
║ Speaker    :            ║ 2nD H.D.    :            ║ Parts Costs  :          ║
║ Printer    :            ║ Data Switch :            ║ Total Price  :          ║
╠═════════════════════════╩══════════════════════════╩═════════════════════════╣
║ Time:          Date:            Customer:              Del Date:             ║
╚══════════════════════════════════════════════════════════════════════════════╝
)"_picture;

// A value too wide for its field runs on over the form, and if need be past its edge.
void FillIn(Text& line, int column, std::string_view value) {
  line = Join<Text>(First(line, column - 1), value, After(line, column - 1 + value.size()));
}

}  // namespace

void EstimatePrintout(const Estimate& estimate) {
  const TotalTexts totals = MaskedTotals(estimate, "#####.##");
  Printer printer;
  for (int row = 1; row <= kForm.height; ++row) {
    Text line(kForm.Row(row));
    for (int number = 1; number <= kItemsPerMenu; ++number) {
      const ScreenPosition at = PlaceOf(number).Amount();
      if (at.row == row) FillIn(line, at.column, NumericPrintForm(estimate.amounts[number - 1]));
    }
    const int total = row - kFirstTotal.row;
    if (total >= 0 && total < std::ssize(totals)) FillIn(line, kFirstTotal.column, totals[total]);
    printer.PrintLine(line);
  }
}

}  // namespace diagnostics
