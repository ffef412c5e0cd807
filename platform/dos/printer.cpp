#include "platform/printer.h"

#include "platform/machine.h"

namespace platform {

uint8_t SendToPrinter(char byte) {
  constexpr int kPrinterBios = 0x17;
  constexpr uint16_t kLpt1 = 0;
  return High(CallInterrupt(kPrinterBios, {.ax = Word(0x00, byte), .dx = kLpt1}).ax);
}

}  // namespace platform
