/*
 * Shows two pages of fixed text, one after the other, and closes each with the notes of the
 * edition. The page text is common to both editions; what differs comes in through the Edition.
 * The caller decides which screen follows and has to draw it anew, since the pages are left
 * standing.
 */
#include "recbook/info_pages.h"

#include "common/console.h"
#include "common/framed_page.h"
#include "common/keyboard.h"

namespace recbook {
namespace {

// In the current edition these 17 lines and a note of one line make 18. The second page comes to
// the same height with 8 lines and a note of ten, blank lines between the paragraphs included.
constexpr HelpPage kFirstPage = {
    .title = "   D  a  t  a  b  a  s  e        T  e  c  h  n  i  c  a  l       I  n  f  o",
    .lines = R"(
  This Database will hold up to 2,147,483,647 Records, hard drive space
 permitting, (2.1 Billion). Almost all the functions can be controlled with
 the arrow keys and enter key.  The Data Fields Are Fully Programable.
 Allowing For A Custom Database of any kind. It has a Built in Search Engine
 For rapid record finding of all 27 Fields.  Special Configuration Settings
 Allow for some spread sheet functions



         D A T A B A S E   P R O G R A M   S P E C I F I C A T I O N S
  Max Record Numbers : 2,147,483,647  (Hard Drive Space Permitting)*
  Search Scan Rate   : All 27 Fields,   (150+ Records Per Second)
  Bytes Per Record   : 750 bytes (100 records @ 75000 bytes (Stock.dat))
  HardDrive Space    : 7.5 meg per 10,000 records for hard drive space.
  Field Programing   : Any of the 27 fields can be selectively programed.
  Record Scan Rate   : (left/right arrow keys), About 200 Records Per Second.
  Max Auto Scroll    : May be set from 1 to 20 records per second.
)",
    .bottom_row = 22,
};

constexpr HelpPage kSecondPage = {
    .title = "    D a t a b a s e      T e c h n i c a l       S p e c i f i c a t i o n",
    .lines = R"(
 A <Special Configuration Menu> is for the purpose of allowing math functions
 betweem database fields, any two or more fields can have math equations
 performed between there fields and the calculated amount displayed in
 another field. To use these functions select the field number and enter the
 math function. The number 1>(-), 2>(+), 3>(/), 4>(*), 5>(=) would be placed
 in all the fields you want to act together and then the (=) sign for the
 displayed results.  Example: 1 in fields 2,5,7,9 with 5 in 13, would add
 fields 2 plus 5 plus 7 plus 9 and display the result in field 13.
)",
    .bottom_row = 22,
};

// The notes are placed from the cursor that DrawHelpPage leaves, so nothing may print or move the
// cursor between the two calls. A longer page text therefore needs no change here.
void ShowPage(const HelpPage& page, std::string_view notes) {
  DrawHelpPage(page);
  PrintParagraph(CursorPosition().row + 1, notes);
  AwaitKey();
}

}  // namespace

// The keys that end the pages are not looked at: Esc on the first page still leads to the second.
void ShowInfoPages(const Edition& edition) {
  ShowPage(kFirstPage, edition.first_page_notes);
  ShowPage(kSecondPage, edition.second_page_notes);
}

}  // namespace recbook
