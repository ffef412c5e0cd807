/*
 * Lets the user rename the captions of the fields, save them or go back to the defaults.
 * ProgramFields draws a fixed picture and takes one key; Enter leads into EditCaptions, which
 * repeats choosing, typing and asking until the user saves or leaves. Changes go straight into the
 * captions of the database, and saving is a separate step. Every way out but one leads to the main
 * menu.
 */
#include "common/keyboard.h"
#include "common/line_editor.h"
#include "recbook/database.h"
#include "recbook/info_pages.h"
#include "recbook/layout.h"

namespace recbook {
namespace {

using enum KeyCode;

// Fixed text: it does not follow the captions. The edition fills in the last one.
constexpr Picture kFieldPicture =
    uR"(
║ Hit Enter To     ║ ********(Name   :)          ********(Date   :)            ║
║ Change Fields,   ║ ********(Address:)                                        ║
║ Enter Enter      ║ ********(City   :)          ********(State  :)            ║
║ again and use    ║ ********(Zip    :)          ********(Phone  :)            ║
║ the arrow keys   ║ ********(Fax    :)          ********(BBS #  :)            ║
║ to select the    ║ ********(Notes  :)                                        ║
║ field you want   ║ ********(Notes  :)                                        ║
║ to edit, all 27  ║ ********(Notes  :)                                        ║
║ fields can be    ║ ********(Cust#  :)          ********(Invoice:)            ║
║ edited and any   ║ ********(Job #  :)          ********(Orders :)            ║
║ one field at any ║ ********(Part   :)          ********(Payment:)            ║
║ time if needed.  ║ ********(Owned  :)          ********(Paid   :)            ║
║ For more info.   ║ ********(EMail  :)          ********(Pager  :)            ║
║ follow the info. ║ ********(Visit  :)          ********(Call   :)            ║
║ on the bottom    ║ ********(Work   :)                                        ║
║ line after you   ║ ********(Work   :)                                        ║
║ have made any    ║ ********(        )                                        ║
║ changes.         ╠═══════════════════════════════════════════════════════════╣
)"_picture;

// Of a field in the picture, from its marker to the next one.
constexpr int kEntryWidth = 28;

// The blank cell in front of an entry: the asterisks start at columns 22 and 50. That is why
// ChooseField is given a blank as its eraser.
constexpr ScreenPosition CaptionMarkerPosition(const Field& field) { return field.At(21, 49); }

void DrawScreen(const Edition& edition) {
  DrawPanels("           Ledgrove     Database     Field    Programing    Menu",
             " ESC:Exit, Enter:Edit Fields, F1:Info, F2:Save, F3:Default ");
  // The picture covers the panels from column 1 and repeats their frame characters, so it has to
  // follow DrawPanels and keep the divider at column 20.
  PrintPicture({4, 1}, kFieldPicture);
  // Fills the eight blanks between the last pair of brackets, columns 31 to 38; a longer caption
  // would run over the closing one.
  PrintAt({kImageField.row, 31}, edition.last_caption);
}

Screen Save(const FieldCaptions& captions) {
  captions.Save();
  return Screen::kMainMenu;
}

Screen EditCaptions(FieldCaptions& captions) {
  for (;;) {
    // Sets both colours again on each round, because the typing below uses {14, 2} and ChooseField
    // changes just the foreground.
    SetColor({14, 7});
    ShowStatus(" Use Arrow keys to locate field.  Field # ");
    // ShowStatus leaves the cursor behind its text, and the field number goes there. The text has
    // 42 characters, so that is column 64; nothing may print in between.
    const Field* field = ChooseField({CaptionMarkerPosition, ' ', CursorPosition().column});
    if (field == nullptr) return Screen::kMainMenu;

    // Prints no text: it moves the cursor to the marker and sets the colour for the input that
    // follows.
    PrintAt(CaptionMarkerPosition(*field), TextColor{14, 2});
    // The input starts on the marker and may take 28 cells, up to the next marker. In the right
    // column it ends at 76, inside the frame.
    captions.Rename(*field, WholeLineInput(kEntryWidth, "?", Quotes::kRefused));
    PrintAt(kStatusLine, "Press F2 To Save, Enter to Edit Again, ESC to Exit.     ");
    const KeyCode key = AwaitOneOf({kEscape, kEnter, kF2});
    // Back to a freshly drawn screen. The caption is already renamed by now; Esc passes over the
    // saving and does not undo it.
    if (key == kEscape) return Screen::kProgramFields;
    if (key == kF2) return Save(captions);
  }
}

}  // namespace

Screen ProgramFields(Database& db) {
  DrawScreen(db.edition);
  // Other keys are not let through, so the default case is Esc.
  switch (AwaitOneOf({kEscape, kEnter, kF1, kF2, kF3})) {
    case kEnter: return EditCaptions(db.captions);
    case kF1: ShowInfoPages(db.edition); return Screen::kMainMenu;
    case kF2: return Save(db.captions);
    case kF3: db.captions.ResetAndSave(); return Screen::kMainMenu;
    default: return Screen::kMainMenu;
  }
}

}  // namespace recbook
