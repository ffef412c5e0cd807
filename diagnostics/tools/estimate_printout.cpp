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

// The form comes with the labels of menu one.
void RelabelForMenuTwo(Text& line, int row) {
  for (int number = FirstItemOf(kCalculatorMenuTwo); number <= kCostItems; ++number) {
    const auto [label, width] = PlaceOf(number);
    if (label.row != row) continue;
    const CostItem& item = CostItemOf(number);
    const std::span field(line.begin() + label.column - CostItem::kLabelOffset - 1, width + 1);
    StorePadded(field, item.HasValue() ? item.Label() : "");
    if (item.HasValue()) field.back() = ':';
  }
}

void FillInValues(Text& line, int row, const Estimate& estimate, CalculatorMenu menu) {
  for (int number = FirstItemOf(menu); number <= LastItemOf(menu); ++number) {
    const ScreenPosition at = PlaceOf(number).Amount();
    const bool has_field = menu == kCalculatorMenuOne || CostItemOf(number).HasValue();
    if (at.row == row && has_field) {
      FillIn(line, at.column, NumericPrintForm(estimate.ValueOf(number)));
    }
  }
}

}  // namespace

void EstimatePrintout(const Estimate& estimate, CalculatorMenu menu) {
  const TotalTexts totals = MaskedTotals(estimate, "#####.##");
  Printer printer;
  for (int row = 1; row <= kForm.height; ++row) {
    Text line(kForm.Row(row));
    if (menu == kCalculatorMenuTwo) RelabelForMenuTwo(line, row);
    FillInValues(line, row, estimate, menu);
    const int total = row - kFirstTotal.row;
    if (total >= 0 && total < std::ssize(totals)) FillIn(line, kFirstTotal.column, totals[total]);
    printer.PrintLine(line);
  }
}

}  // namespace diagnostics
