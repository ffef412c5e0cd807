#include "platform/printer.h"

#include "platform/dos/internal.h"

namespace platform {

uint8_t SendToPrinter(char byte) {
  constexpr int kPrinterBios = 0x17;
  constexpr uint16_t kLpt1 = 0;
  const uint8_t status =
      High(CallInterrupt(kPrinterBios, {.ax = Word(0x00, byte), .dx = kLpt1}).ax);
  // With no port, and no redirector in its place, the BIOS just returns with AH still 0.
  const bool went_nowhere = status == 0 && Peek<uint16_t>(Far(kBiosData, 0x08)) == 0;
  return went_nowhere ? kPrinterTimedOut : status;
}

}  // namespace platform
