#pragma once

#include "common/text.h"
#include "platform/clock.h"

using platform::Date;
using platform::Today;

struct TimeOfDay {
  int hour;
  int minute;
  int second;
};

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
