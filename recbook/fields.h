// The 27 fields of a record: one table for the file, the screens and the reports.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/console.h"

namespace recbook {

enum class Side : bool { kLeft, kRight };

struct Field {
  // Its place on a screen that has the left fields in one column and the right ones in another.
  constexpr ScreenPosition At(int left_column, int right_column) const {
    return {row, side == Side::kLeft ? left_column : right_column};
  }

  int8_t row;
  Side side;
  int16_t offset;  // in the record
  uint8_t width;
  int8_t caption_slot;  // from 1: its place in the caption file
  const char* default_caption;
  const char* function_label;
};

// In the order of the screen; a `FieldNumber` counts them from 1.
inline constexpr auto kFields = std::to_array<Field>({
    {4, Side::kLeft, 0, 20, 1, "Name   :", "01:FA$"},
    {4, Side::kRight, 20, 20, 2, "Date   :", "02:FB$"},
    {5, Side::kLeft, 40, 49, 3, "Address:", "03:FC$"},
    {6, Side::kLeft, 89, 20, 4, "City   :", "04:FD$"},
    {6, Side::kRight, 109, 20, 5, "State  :", "05:FE$"},
    {7, Side::kLeft, 129, 20, 6, "Zip    :", "06:FF$"},
    {7, Side::kRight, 149, 20, 7, "Phone  :", "07:FG$"},
    {8, Side::kLeft, 496, 20, 8, "Fax    :", "08:FH$"},
    {8, Side::kRight, 723, 20, 27, "WebSite:", "09:GB$"},
    {9, Side::kLeft, 169, 49, 9, "Notes  :", "10:FI$"},
    {10, Side::kLeft, 218, 49, 10, "Notes  :", "11:FJ$"},
    {11, Side::kLeft, 267, 49, 11, "Notes  :", "12:FK$"},
    {12, Side::kLeft, 316, 20, 12, "Cust # :", "13:FL$"},
    {12, Side::kRight, 336, 20, 13, "Invoice:", "14:FM$"},
    {13, Side::kLeft, 356, 20, 14, "Job  # :", "15:FO$"},
    {13, Side::kRight, 376, 20, 15, "Orders :", "16:FP$"},
    {14, Side::kLeft, 396, 20, 16, "BBS  # :", "17:FQ$"},
    {14, Side::kRight, 416, 20, 17, "Payment:", "18:FR$"},
    {15, Side::kLeft, 436, 20, 18, "Owned  :", "19:FS$"},
    {15, Side::kRight, 456, 20, 19, "Paid   :", "20:FT$"},
    {16, Side::kLeft, 476, 20, 20, "Email  :", "21:FU$"},
    {16, Side::kRight, 516, 20, 21, "Pager  :", "22:FV$"},
    {17, Side::kLeft, 536, 20, 22, "Visit  :", "23:FW$"},
    {17, Side::kRight, 556, 20, 23, "Call   :", "24:FX$"},
    {18, Side::kLeft, 576, 49, 24, "Parts  :", "25:FY$"},
    {19, Side::kLeft, 625, 49, 25, "Work   :", "26:FZ$"},
    {20, Side::kLeft, 674, 49, 26, nullptr, "27:GA$"},  // the edition has its caption
});

constexpr int kFieldCount = kFields.size();

constexpr const Field& FieldOf(int field_number) { return kFields[field_number - 1]; }

inline constexpr const Field& kNameField = kFields.front();
inline constexpr const Field& kImageField = kFields.back();

// Exactly as it lies in the file: texts of fixed width, padded with blanks.
struct StockRecord {
  static constexpr int kSize = 743;

  std::string_view Value(const Field& field) const { return {&bytes[field.offset], field.width}; }

  void Store(const Field& field, std::string_view value) {
    StorePadded({&bytes[field.offset], field.width}, value);
  }

  std::array<char, kSize> bytes;
};

static_assert(sizeof(StockRecord) == StockRecord::kSize);

}  // namespace recbook
