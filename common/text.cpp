/*
 * Small helpers for texts: some take what they recognise off the front of the caller's view,
 * others return or fill a changed copy.
 */
#include "common/text.h"

Text ToCapitals(std::string_view text) {
  Text capitals(text);
  for (char& c : capitals) c = ToCapital(c);
  return capitals;
}

// The result still points into the caller's characters.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool Skip(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// Takes one sign at most: "+-5" gives 1 and leaves "-5".
int TakeSign(std::string_view& text) { return !Skip(text, '+') && Skip(text, '-') ? -1 : 1; }

int TakeDigits(std::string_view& text) {
  int value = 0;
  for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
    // Further digits are taken but not counted, so the value cannot overflow: "1234567" gives
    // 123456.
    if (value <= 99'999) value = value * 10 + (text.front() - '0');
  }
  return value;
}

void StorePadded(std::span<char> field, std::string_view text) {
  text = First(text, field.size());
  std::fill(std::copy(text.begin(), text.end(), field.begin()), field.end(), ' ');
}
