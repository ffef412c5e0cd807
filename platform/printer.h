// LPT1, through the BIOS.
#pragma once

#include <cstdint>

namespace platform {

constexpr uint8_t kPrinterTimedOut = 0x01;
constexpr uint8_t kPrinterFault = 0x08;
constexpr uint8_t kPrinterOutOfPaper = 0x20;

// Returns the printer's status bits.
uint8_t SendToPrinter(char byte);

}  // namespace platform
