// The cost calculator's items and its arithmetic.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "common/console.h"

namespace diagnostics {

// Items are numbered from 1, through both menus.
constexpr int kItemsPerColumn = 17;
constexpr int kItemsPerMenu = 45;
constexpr int kCostItems = 2 * kItemsPerMenu;

enum CalculatorMenu { kCalculatorMenuOne, kCalculatorMenuTwo };

constexpr int FirstItemOf(CalculatorMenu menu) { return menu * kItemsPerMenu + 1; }
constexpr int LastItemOf(CalculatorMenu menu) { return FirstItemOf(menu) + kItemsPerMenu - 1; }

enum class CostItemKind : uint8_t {
  // These hold an amount. Parts and the discount are for one machine, labour is for all.
  kPart,
  kDiscount,
  kLabor,

  kMarkup,
  kSalesTaxRate,
  kUnitCount,

  // These only lead elsewhere.
  kToMenuOne,
  kToMenuTwo,
  kConfigure,
};

struct CostItem {
  static constexpr int kLabelOffset = 3;

  const char* Label() const { return text + kLabelOffset; }
  const char* HighlightLabel() const { return respelled != nullptr ? respelled : Label(); }
  bool HasValue() const { return kind < CostItemKind::kToMenuOne; }

  const char* text;  // the number, a marker and the label
  CostItemKind kind;
  const char* respelled = nullptr;  // the label once the highlight has passed it
};

struct Estimate {
  // What the item stands for: its amount, a rate or the count of units.
  const float& ValueOf(int number) const;
  float& ValueOf(int number) { return const_cast<float&>(std::as_const(*this).ValueOf(number)); }

  std::array<float, kCostItems> amounts = {};
  float markup = 1.15F;
  float sales_tax_rate = 0.075F;
  float unit_count = 1;
};

struct EstimateTotals {
  float retail_total;
  float sales_taxes;
  float total_labor;
  float parts_cost;
  float total_price;
};

const CostItem& CostItemOf(int number);

EstimateTotals ComputeTotals(const Estimate& estimate);

// The totals in their order. Raises "Overflow" if one is too large for single precision.
using TotalTexts = std::array<ShortText, 5>;
TotalTexts MaskedTotals(const Estimate& estimate, std::string_view mask);

// The menus and the printed form have the items and the totals in the same places.
struct ItemPlace {
  ScreenPosition Amount() const { return label.Moved(0, label_width + 1); }

  ScreenPosition label;
  int label_width;
};

ItemPlace PlaceOf(int number);

constexpr ScreenPosition kFirstTotal{16, 69};

}  // namespace diagnostics
