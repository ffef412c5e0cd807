#include "common/clock.h"

#include "common/number_form.h"
#include "platform/keyboard.h"

using platform::HundredthsSinceMidnight;
using platform::kHundredthsPerDay;

TimeOfDay Now() {
  const int seconds = std::min(HundredthsSinceMidnight() + 50, kHundredthsPerDay - 1) / 100;
  return {.hour = seconds / 3600, .minute = seconds / 60 % 60, .second = seconds % 60};
}

ShortText DateText(Date date) {
  return Join(TwoDigits(date.month), '-', TwoDigits(date.day), '-', Digits(date.year));
}

ShortText TimeText(TimeOfDay time) {
  return Join(TwoDigits(time.hour), ':', TwoDigits(time.minute), ':', TwoDigits(time.second));
}

int Stopwatch::Hundredths() const {
  return (HundredthsSinceMidnight() - start_ + kHundredthsPerDay) % kHundredthsPerDay;
}

void Wait(int seconds) {
  const Stopwatch stopwatch;
  while (!platform::IsKeyWaiting() && stopwatch.Hundredths() < seconds * 100) {
  }
}
