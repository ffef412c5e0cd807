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

// DOSBox never turns the day: its date stays, and its time runs on past 24 hours.
Date DosDate();
int HundredthsSinceMidnight();

}  // namespace platform
