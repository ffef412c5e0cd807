/*
 * Turns the platform's count of hundredths since midnight into dates, times, texts and waits,
 * allowing for a count that has run past one or more whole days.
 */
#include "common/clock.h"

#include "common/number_form.h"
#include "platform/keyboard.h"

using platform::HundredthsSinceMidnight;
using platform::kHundredthsPerDay;

namespace {

Date DayAfter(Date date) {
  if (date.day < DaysInMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
  return date.month < 12 ? Date{date.year, date.month + 1, 1} : Date{date.year + 1, 1, 1};
}

}  // namespace

Date Today() {
  Date date = platform::DosDate();
  for (int days = HundredthsSinceMidnight() / kHundredthsPerDay; days > 0; --days) {
    date = DayAfter(date);
  }
  return date;
}

TimeOfDay Now() {
  const int hundredths = HundredthsSinceMidnight() % kHundredthsPerDay;
  // From 8,639,950 on, adding 50 would round up to hour 24, so the sum is held at 8,639,999.
  const int seconds = std::min(hundredths + 50, kHundredthsPerDay - 1) / 100;
  return {.hour = seconds / 3600, .minute = seconds / 60 % 60, .second = seconds % 60};
}

ShortText DateText(Date date) {
  return Join(TwoDigits(date.month), '-', TwoDigits(date.day), '-', Digits(date.year));
}

ShortText TimeText(TimeOfDay time) {
  return Join(TwoDigits(time.hour), ':', TwoDigits(time.minute), ':', TwoDigits(time.second));
}

int Stopwatch::Hundredths() const {
  // The added day keeps the difference from going negative when midnight falls in between. A lap
  // of a full day or more wraps around to a small number.
  return (HundredthsSinceMidnight() - start_ + kHundredthsPerDay) % kHundredthsPerDay;
}

void Wait(int seconds) {
  const Stopwatch stopwatch;
  while (!platform::IsKeyWaiting() && stopwatch.Hundredths() < seconds * 100) {
  }
}
