/*
 * Sends text to the printer byte by byte, raises an error from the status each byte brings back,
 * and counts columns to break long lines.
 */
#include "common/printer.h"

#include "common/errors.h"
#include "platform/printer.h"

namespace {

void Send(char byte) {
  const uint8_t status = platform::SendToPrinter(byte);
  if ((status & platform::kPrinterOutOfPaper) != 0) Raise(ErrorNumber::kOutOfPaper);
  if ((status & platform::kPrinterFault) != 0) Raise(ErrorNumber::kDeviceFault);
  if ((status & platform::kPrinterTimedOut) != 0) Raise(ErrorNumber::kDeviceTimeout);
}

}  // namespace

void Printer::Print(std::string_view text) {
  for (const char byte : text) {
    // Tested before sending, so a text that exactly fills the line is not followed by an empty
    // one.
    if (column_ == width_) EndLine();
    Send(byte);
    ++column_;
  }
}

void Printer::PrintLine(std::string_view text) {
  Print(text);
  EndLine();
}

void Printer::EndLine() {
  Send('\r');
  Send('\n');
  column_ = 0;
}
