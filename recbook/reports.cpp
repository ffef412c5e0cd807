/*
 * Prints records as reports, either one chosen with the arrows or a range typed in. Both ways
 * fetch a record into the database's buffer, show a status text and call InvoiceReport, which
 * prints from that buffer. Printer errors are caught there and come back as false, while errors of
 * the record file are not caught here.
 */
#include "common/keyboard.h"
#include "common/line_editor.h"
#include "common/printer.h"
#include "common/program.h"
#include "recbook/database.h"
#include "recbook/layout.h"

namespace recbook {
namespace {

constexpr int kReportWidth = 80;

// A heading, the blank lines asked for and two lines per field: 57 lines for a single report and
// 56 in a series, as long as caption and value fit into 80 columns.
void SendInvoiceReport(const Database& db, int number, int lines_after_heading) {
  Printer printer(kReportWidth);
  printer.Print("          Custom Database Report Number : ");
  printer.PrintLine(Join(NumericPrintForm(number), ' ', "   ", DateText(), "   ", TimeText()));
  for (int line = 0; line < lines_after_heading; ++line) printer.PrintLine();
  for (const Field& field : kFields) {
    printer.Print(db.captions.Of(field));
    printer.PrintLine(db.record_buffer.Value(field));
    printer.PrintLine();
  }
}

void HandlePrinterError(ErrorNumber error) {
  constexpr int kLineValue = 2435;
  ShowStatus("Printer not ready or not on LPT1, Error:");
  // Continues on the status line, where ShowStatus left the cursor.
  Print(static_cast<int>(error), "Line ", kLineValue);
  HoldErrorMessage(3);
}

// Prints the record in the buffer. False if the printer failed; the user has been told.
bool InvoiceReport(const Database& db, int number, int lines_after_heading) {
  const ErrorNumber error = ErrorTrap([&] { SendInvoiceReport(db, number, lines_after_heading); });
  if (Failed(error)) HandlePrinterError(error);
  return !Failed(error);
}

int AskForRecordNumber(std::string_view prompt) {
  // Clears the line first, so that nothing of the previous prompt or answer remains behind the new
  // one.
  ShowStatus();
  return PromptedInteger(kStatusWidth, prompt);
}

}  // namespace

Screen PrintInvoice(Database& db) {
  ShowStatus("Use the arrow keys to Select Record # :");
  // The number is kept in the database, so the next visit starts from it. Esc skips the printing.
  if (ChooseNumber(db.invoice_record_number, kMostRecords, 68)) {
    db.records.Fetch(db.invoice_record_number, db.record_buffer);
    ShowStatus(" Printing Report ......");
    InvoiceReport(db, db.invoice_record_number, 2);
  }
  return Screen::kSpecialConfiguration;
}

Screen PrintInvoices(Database& db) {
  const int print_start_record = AskForRecordNumber("Enter Starting Record # : ? ");
  const int print_end_record = AskForRecordNumber("Enter  Ending  Record # : ? ");
  // A start above the end prints nothing. Numbers beyond the last record, up to kMostRecords, are
  // fetched as zero bytes; those outside 1 to kMostRecords raise an error in Fetch.
  for (int number = print_start_record; number <= print_end_record; ++number) {
    db.records.Fetch(number, db.record_buffer);
    ShowStatus(" Printing Invoice Report Number : ");
    Print(number);
    // A failed report ends the series, so the user does not get the same error for each remaining
    // record.
    if (!InvoiceReport(db, number, 1)) break;
    ShowStatus("Press Any Key For Next Copy After Printing Stops");
    if (AwaitKey() == KeyCode::kEscape) break;
  }
  return Screen::kSpecialConfiguration;
}

}  // namespace recbook
