#pragma once

#include "common/text.h"
#include "platform/clock.h"

using platform::Date;

struct TimeOfDay {
  int hour;
  int minute;
  int second;
};

constexpr bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int DaysInMonth(int year, int month) {
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

Date Today();

// To the nearest second, but never past 23:59:59.
TimeOfDay Now();

ShortText DateText(Date date = Today());     // 12-31-1999
ShortText TimeText(TimeOfDay time = Now());  // 23:59:59

class Stopwatch {
 public:
  int Hundredths() const;

 private:
  int start_ = platform::HundredthsSinceMidnight();
};

// A key ends the wait early, and stays in the keyboard buffer.
void Wait(int seconds);
