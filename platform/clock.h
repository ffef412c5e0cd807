// The DOS clock.
#pragma once

namespace platform {

struct Date {
  int year;
  int month;
  int day;

  bool operator==(const Date&) const = default;
};

constexpr int kHundredthsPerDay = 24 * 60 * 60 * 100;

Date Today();
int HundredthsSinceMidnight();

}  // namespace platform
