/*
 * Builds a table of slides from the text once, then uses it to scan any number of records. Matches
 * moves along the bytes of a record by these slides and calls MatchesAt where the last character
 * fits; that compares the whole text and rejects a hit that spans two fields.
 */
#include "recbook/record_matcher.h"

#include <algorithm>

#include "common/text.h"

namespace recbook {

RecordMatcher::RecordMatcher(std::string_view capitals) : text_(capitals) {
  const int length = text_.size();
  slides_.fill(length);
  // For "ABA" the table ends with A at 0, B at 1 and other bytes at 3. The last A had 2 before it
  // became 0, and that is kept as the slide after a failed comparison. Slides are bytes, so the
  // text may not exceed 255 characters.
  for (int i = 0; i < length; ++i) {
    uint8_t& slide = slides_[static_cast<uint8_t>(text_[i])];
    slide_after_miss_ = slide;
    slide = slides_[static_cast<uint8_t>(ToSmall(text_[i]))] = length - 1 - i;
  }
}

bool RecordMatcher::Matches(const StockRecord& record) const {
  const int length = text_.size();
  for (int last = length - 1; last < StockRecord::kSize;) {
    const int slide = slides_[static_cast<uint8_t>(record.bytes[last])];
    if (slide != 0) {
      last += slide;
    } else if (MatchesAt(record, last + 1 - length)) {
      return true;
    } else {
      last += slide_after_miss_;
    }
  }
  return false;
}

bool RecordMatcher::MatchesAt(const StockRecord& record, int start) const {
  int end = start;
  for (const char c : text_) {
    if (ToCapital(record.bytes[end++]) != c) return false;
  }
  // A field that starts at 20 rules out a hit from 18 to 21, but not one that starts at 20 itself.
  const auto begins_inside = [&](const Field& f) { return f.offset > start && f.offset < end; };
  return std::none_of(kFields.begin(), kFields.end(), begins_inside);
}

}  // namespace recbook
