/*
 * Gets the date and the time from DOS by one interrupt each and unpacks register halves;
 * 01:02:03.04 becomes 372304 hundredths.
 */
#include "platform/clock.h"

#include "platform/machine.h"

namespace platform {

Date DosDate() {
  const Registers out = CallInterrupt(kDos, {.ax = 0x2A00});
  return {.year = out.cx, .month = High(out.dx), .day = Low(out.dx)};
}

int HundredthsSinceMidnight() {
  const Registers out = CallInterrupt(kDos, {.ax = 0x2C00});
  return ((High(out.cx) * 60 + Low(out.cx)) * 60 + High(out.dx)) * 100 + Low(out.dx);
}

}  // namespace platform
