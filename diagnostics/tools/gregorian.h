#pragma once

#include <array>

#include "common/clock.h"

namespace diagnostics {

inline constexpr std::array kMonthNames = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                           "MAY",       "JUNE",     "JULY",     "AUGUST",
                                           "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};

// 0 is Sunday. Zeller's congruence, in which January and February end the year before.
constexpr int DayOfWeek(Date date) {
  const int year = date.month <= 2 ? date.year - 1 : date.year;
  const int month = date.month <= 2 ? date.month + 12 : date.month;
  const int leap_days = year / 4 - year / 100 + year / 400;
  return (date.day + 2 * month + (3 * month + 3) / 5 + year + leap_days + 1) % 7;
}

}  // namespace diagnostics
