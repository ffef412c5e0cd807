#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "recbook/fields.h"

namespace recbook {

// Finds a text within any one field of a record, with a to z in either case.
//
// Horspool's method, over the record as a whole: the byte under the text's last place says how far
// the text can slide on, so most bytes are never looked at.
class RecordMatcher {
 public:
  // `capitals` is not empty, and outlives the matcher.
  explicit RecordMatcher(std::string_view capitals);

  bool Matches(const StockRecord& record) const;

 private:
  bool MatchesAt(const StockRecord& record, int start) const;

  std::string_view text_;
  std::array<uint8_t, 256> slides_;  // 0 for the text's last character: look closer
  int slide_after_miss_;
};

}  // namespace recbook
