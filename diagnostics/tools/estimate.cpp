#include "diagnostics/tools/estimate.h"

namespace diagnostics {
namespace {

using enum CostItemKind;

constexpr std::array<CostItem, kCostItems> kCostItemTable = {{
    {"01*CPU Chip", kPart},
    {"02*MainBoard", kPart},
    {"03*Case (FCC)", kPart},
    {"04*Memory", kPart},
    {"05*Floppy", kPart},
    {"06*HardDrive", kPart},
    {"07*Video Card", kPart},
    {"08*KeyBoard", kPart},
    {"09*Monitor", kPart},
    {"10 Modem", kPart},
    {"11 Sound Card", kPart},
    {"12 CDROM Drive", kPart},
    {"13 I/O Card", kPart},
    {"14*Mouse", kPart},
    {"15 Scanner", kPart},
    {"16 Speakers", kPart},
    {"17 Printer", kPart},
    {"18 DAT Drive", kPart, "Dat Drive"},
    {"19 Ext Drive", kPart},
    {"20 LAN NetWork", kPart},
    {"21 WAN NetWork", kPart},
    {"22 TV Card", kPart},
    {"23 Video Ram", kPart},
    {"24 EtherNet", kPart},
    {"25 EN Port HUB", kPart},
    {"26*Cooling Fan", kPart},
    {"27 SCSI Card", kPart},
    {"28 TrackBall", kPart},
    {"29 QuickCam", kPart},
    {"30 Zip Drive", kPart},
    {"31 BKUP P.S.", kPart},
    {"32 Tape Backup", kPart},
    {"33 2nd H.D.", kPart},
    {"34 Data Switch", kPart},
    {"35 MENU TWO", kToMenuTwo},
    {"36*Win 95", kPart},
    {"37 Win FWG", kPart},
    {"38 Win NT", kPart},
    {"39 OS2", kPart},
    {"40*DOS", kPart},
    {"41 Unix", kPart},
    {"42 Delivery", kLabor},
    {"43 Service", kLabor},
    {"44 Setup", kLabor},
    {"45*Labor", kLabor},
    {"46 Cache Ram", kPart},
    {"47 Pipeline", kPart},
    {"48 Video Ram", kPart},
    {"49 Power Cent", kPart},
    {"50 Switch Box", kPart},
    {"51 Power Sup.", kPart},
    {"52 Cmos Batt", kPart},
    {"53 Mounting", kPart},
    {"54 Power Y", kPart},
    {"55 Microphone", kPart},
    {"56 Video Cable", kPart},
    {"57 Print Cable", kPart},
    {"58 Print Paper", kPart},
    {"59 Floppies", kPart},
    {"60 HD Cable", kPart},
    {"61 Custom S.W.", kPart},
    {"62 Hareware", kPart, "Hardware"},
    {"63 Joystick", kPart},
    {"64 Light Pen", kPart},
    {"65 Remove HD", kPart},
    {"66 Laptop CPU", kPart},
    {"67 Net Cable", kPart},
    {"68 Ctler Card", kPart},
    {"69 Record CDROM", kPart},
    {"70 Blank CD'S", kPart, "Blank CD's"},
    {"71 Zip Cart.", kPart},
    {"72 Quad Cd Rdr", kPart, "Quad CD Rdr"},
    {"73 Virtual Cap", kPart},
    {"74 KB Ext Cable", kPart},
    {"75 Pwr Adtp Cb", kPart},
    {"76 Power Cord", kPart},
    {"77 Sofeware", kPart},
    {"78 UnDefined", kPart},
    {"79 Special Obj", kPart},
    {"80 MENU ONE", kToMenuOne},
    {"81 Markup PC", kMarkup},
    {"82 Sales Tax", kSalesTaxRate},
    {"83 Configure", kConfigure},
    {"84 # Of Units", kUnitCount},
    {"85 Install", kPart},
    {"86 Discount", kDiscount},
    {"87 Delivery", kLabor},
    {"88 Service", kLabor},
    {"89 Setup", kLabor},
    {"90 Labor", kLabor},
}};

}  // namespace

const CostItem& CostItemOf(int number) { return kCostItemTable[number - 1]; }

const float& Estimate::ValueOf(int number) const {
  switch (CostItemOf(number).kind) {
    case kMarkup: return markup;
    case kSalesTaxRate: return sales_tax_rate;
    case kUnitCount: return unit_count;
    default: return amounts[number - 1];
  }
}

EstimateTotals ComputeTotals(const Estimate& estimate) {
  float parts = 0;
  float labor = 0;
  for (int number = 1; number <= kCostItems; ++number) {
    const CostItemKind kind = CostItemOf(number).kind;
    const float amount = estimate.amounts[number - 1];
    if (kind == kPart) parts += amount;
    if (kind == kDiscount) parts -= amount;
    if (kind == kLabor) labor += amount;
  }
  const float parts_cost = parts * estimate.unit_count;
  const float retail_total = parts_cost * estimate.markup;
  const float sales_taxes = retail_total * estimate.sales_tax_rate;
  return {.retail_total = retail_total,
          .sales_taxes = sales_taxes,
          .total_labor = labor,
          .parts_cost = parts_cost,
          .total_price = retail_total + sales_taxes + labor};
}

TotalTexts MaskedTotals(const Estimate& estimate, std::string_view mask) {
  const EstimateTotals totals = ComputeTotals(estimate);
  return {Masked(mask, totals.retail_total), Masked(mask, totals.sales_taxes),
          Masked(mask, totals.total_labor), Masked(mask, totals.parts_cost),
          Masked(mask, totals.total_price)};
}

ItemPlace PlaceOf(int number) {
  constexpr std::array<ItemPlace, 3> kTopPlaces = {{{{4, 6}, 11}, {{4, 32}, 12}, {{4, 59}, 10}}};
  const int index = (number - 1) % kItemsPerMenu;
  const ItemPlace top = kTopPlaces[index / kItemsPerColumn];
  return {top.label.Moved(index % kItemsPerColumn, 0), top.label_width};
}

}  // namespace diagnostics
