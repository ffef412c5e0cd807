/*
 * Holds two side screens of the cost calculator: a help page, and a page that shows and edits the
 * markup and the sales tax rate. CalculatorConfigScreen works directly on the caller's Estimate,
 * and its result tells the caller how the page was left. Both functions reset the screen at the
 * end, so the caller has to draw its menu again.
 */
#include "diagnostics/tools/calculator_screens.h"

#include "common/clock.h"
#include "common/framed_page.h"
#include "common/keyboard.h"
#include "common/line_editor.h"

namespace diagnostics {
namespace {

constexpr HelpPage kInformationPage = {
    .title = "",
    .lines = R"(
  Kestrel Ambers Computer Cost Calulator has many features, over 70 hardware
 items, programable markup and sales tax, (For Markup Enter input in this form
 >Markup PC ? 1.20, (For 20 Percent Markup)) , >Sales Tax ? .075 (For 7.5
 Percent Sales Tax)), To Clear Calculations hit the tab key twice.
 F1: Information, C:Config, P:Prints:, ESC:Exit Or Menu One, Enter:Amounts
 TAB: To Calculate After all Your Entries entered: Amounts, And Number of
 Units For Sale,  Note That the Number of units does not include unit labor
 labor must be entered as a total for all the machines at one time.
 Using TAB After calculations will clear all your figures for another use.
 NOTE: Discount is per machine when # of Units is greater then one.
)",
    .bottom_row = 23,
};

// The cursor and the values are placed by row number: current rates on rows 4 and 6, new ones on 8
// and 10, the question on 22. Adding or removing a line here shifts them off their labels.
constexpr Picture kConfiguration =
    uR"(
╔══════════════════════════════════════════════════════════════════════════════╗
║       K  E  S  T  R  E  L      A  M  B  E  R     N  E  T  W  O  R  K  S      ║
╠══════════════════════════════════════╦═══════════════════════════════════════╣
║   HIT ENTER TO EDIT CONFIGURATION    ║ Markup Percent From Wholesale:        ║
║   OTHER WISE ESC TO RETURN TO THE    ╠═══════════════════════════════════════╣
║   MAIN MENU                         ▒║ California Sales Tax         :        ║
║                                     ▒╠═══════════════════════════════════════╣
║     GENERAL PROGRAM INFORMATION     ▒║ Enter New Markup (Enter)     :        ║
║                                     ▒╠═══════════════════════════════════════╣
║                                     ▒║ Enter New Sales Tax (Enter)  :        ║
║                                     ▒╠═══════════════════════════════════════╣
║                                     ▒║                                       ║
║ Use the tab key twice to clear the  ▒╠═══════════════════════════════════════╣
║ totals to the right or to start     ▒║                                       ║
║ over on a new estamate, use the C   ▒╠═══════════════════════════════════════╣
║ key to reconfigure the markup and   ▒║                                       ║
║ sales tax percentages. Use the P    ▒╠═══════════════════════════════════════╣
║ key to print an estamate. (Lpt 1)   ▒║                                       ║
║                                     ▒╠═══════════════════════════════════════╣
║                                     ▒║                                       ║
║                                     ▒╠═══════════════════════════════════════╣
║█▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒█║ Save Changes To Disk (Y/N)    ?       ║
╚══════════════════════════════════════╩═══════════════════════════════════════╝
)"_picture;

// The first column after the colons in the right half of the picture.
constexpr int kValueColumn = 72;
// With 80 columns this is 8, so an entry fills columns 72 to 79 and stops short of the right
// border.
constexpr int kValueWidth = kScreenColumns - kValueColumn;

// Puts both new rates into the estimate as they are entered, before the question on row 22 is
// answered.
void EditRates(Estimate& estimate) {
  MoveCursor({8, kValueColumn});
  // A factor, not a percentage: the help page has the user type 1.20 for 20 percent. The tax rate
  // below is a fraction, .075 for 7.5 percent.
  estimate.markup = PromptedNumber(kValueWidth);
  MoveCursor({10, kValueColumn});
  estimate.sales_tax_rate = PromptedNumber(kValueWidth);

  // The rates have no file, so the answer is only echoed.
  MoveCursor({22, kValueColumn});
  const Text answer = ToCapitals(PromptedInput(kValueWidth));
  // Capitals make "y" and "Y" alike. An answer other than Y or N echoes nothing.
  PrintAt({22, kValueColumn + 1}, answer == "Y" ? " YES" : answer == "N" ? " NO " : "");
  Wait(1);
  PollKey();  // an Esc that ends the wait must not also leave the calculator
}

}  // namespace

void CalculatorInfoScreen() {
  ShowHelpPage(kInformationPage);
  ScreenReset();
}

// Enter opens the fields, while another key leaves the rates as they are. The result depends on
// this first key alone, so a visit that edits the rates returns true.
bool CalculatorConfigScreen(Estimate& estimate) {
  SetColor({7, 1});
  ClearScreen();
  PrintPicture({1, 1}, kConfiguration);
  PrintAt({4, kValueColumn}, estimate.markup);
  PrintAt({6, kValueColumn}, estimate.sales_tax_rate);

  const KeyCode key = AwaitKey();
  if (key == KeyCode::kEnter) EditRates(estimate);
  // Done before the test for Esc, so both ways out leave the screen reset.
  ScreenReset();
  if (key == KeyCode::kEscape) return false;
  ClearScreen();
  return true;
}

}  // namespace diagnostics
