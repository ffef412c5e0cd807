/*
 * Runs the main menu, the special menu and the upgrade notice. Both menus draw the panels, put a
 * BoxMenu of nine items in the left one and turn a key into the Screen to go to. The main menu
 * polls, so that it can also leave without a key; the special menu waits in Navigate. The special
 * menu records its visit in menu_mode, which the main menu reads on entry.
 */
#include <array>

#include "common/frame_cursor_menu.h"
#include "common/keyboard.h"
#include "recbook/database.h"
#include "recbook/info_pages.h"
#include "recbook/layout.h"

namespace recbook {
namespace {

using MenuItems = std::array<MenuItem, 9>;

// The cell number of the box is the index here for both label and screen, so entries can change
// places without further edits.
constexpr MenuItems kMainItems = {{
    {" Scroll Records ", Screen::kScrollRecords},
    {" Enter  Records ", Screen::kEnterRecords},
    {" More Functions ", Screen::kSpecialConfiguration},
    {" Edit   Records ", Screen::kEditRecords},
    {" Goto   Records ", Screen::kRapidRecordJump},
    {" Search Records ", Screen::kSearchRecords},
    {" Program Fields ", Screen::kProgramFields},
    {" Del All Record ", Screen::kDeleteAllRecords},
    {" Exit  To  Dos  ", Screen::kExitDatabase},
}};

MenuItems SpecialItems(const Edition& edition) {
  return {{
      {" Show  Settings ", Screen::kShowSettings},
      {" Enter Settings ", Screen::kEnterSettings},
      {" Print  Invoice ", Screen::kPrintInvoice},
      {" Print Invoices ", Screen::kPrintInvoices},
      {" Delete Records ", Screen::kDeleteAllRecords},
      edition.tool_item,
      {" Save  Settings ", Screen::kFunctionDisplayPlaceholder},
      {" Del One Record ", Screen::kDeleteOneRecord},
      {" Open Main Menu ", Screen::kMainMenu},
  }};
}

// The nine items in the left panel. It shows itself, and leaves the page's colour in force.
class BoxMenu {
 public:
  // Members are initialised in the order of their declaration, so items_ is ready before the
  // cursor receives this object as the printer of its labels.
  explicit BoxMenu(const MenuItems& items) : items_(items) { box_cursor_.Show(); }

  void operator()(int cell) const { Print(TextColor{14, 7}, items_[cell].label, kPageColor); }

  bool Move(KeyCode key) { return box_cursor_.Move(key); }
  KeyCode Navigate() { return box_cursor_.Navigate(); }
  Screen Choice() const { return items_[box_cursor_.Cell()].screen; }

 private:
  // Each label is exactly 16 characters long and fills columns 3 to 18. That leaves one free cell
  // to the outer frame and one to the divider at column 20.
  static constexpr Grid kGrid = {.first_label = {5, 3}, .rows = 9, .columns = 1, .label_width = 16};

  MenuItems items_;
  FrameCursorMenu box_cursor_{kGrid, {8, 7}, *this};
};

Screen ShowInfoPagesThen(Screen next, const Database& db) {
  ShowInfoPages(db.edition);
  return next;
}

// The key typed right behind the Enter can still overrule it.
Screen Confirm(Screen choice, const Database& db) {
  // An empty poll falls to the default, so the choice normally stands at once.
  switch (PollKey()) {
    case KeyCode::kEscape: return Screen::kMainMenu;
    case KeyCode::kF1: return ShowInfoPagesThen(Screen::kMainMenu, db);
    default: return choice;
  }
}

}  // namespace

Screen RunMainMenu(Database& db) {
  DrawPanels("   Ledgrove Database From Kestrel Amber Networks, (555) 555-0147",
             " F1: Information, Tab SpreadSheet Functions,     ESC: Exit ");
  PrintAt({kTitleLine.row, 68}, db.edition.version);
  PrintCaptions(db.captions);
  BoxMenu menu(kMainItems);

  // Read once, before the loop: nothing inside it changes the mode or the edition.
  const bool jumps_when_idle =
      db.menu_mode == MenuMode::kSpecial && db.edition.jumps_after_special_menu;
  for (;;) {
    switch (const KeyCode key = PollKey()) {
      case KeyCode::kEscape: return Screen::kExitDatabase;
      case KeyCode::kF1: return ShowInfoPagesThen(Screen::kMainMenu, db);
      case KeyCode::kTab: return Screen::kUpgradeNotice;
      case KeyCode::kEnter: return Confirm(menu.Choice(), db);
      default:
        // Move is tried first, so a key that moves the box does so even when the jump is due. Any
        // other key or an idle poll then leaves for Rapid Record Jump.
        if (!menu.Move(key) && jumps_when_idle) return Screen::kRapidRecordJump;
    }
  }
}

Screen RunSpecialConfiguration(Database& db) {
  // Set on entry, so the main menu learns of the visit whichever way this screen is left.
  db.menu_mode = MenuMode::kSpecial;
  DrawPanels("       Special      Configuration       Programing      Field      Menu",
             "F1:Info, F2:SpreadSheet, Tab:Function Field, ESC:Main Menu ");
  // The right labels start at 52, not at 51 as captions do; SettingPosition counts on it.
  for (const Field& field : kFields) PrintAt(field.At(22, 52), field.function_label);
  // BoxMenu copies the items, so the temporary array may end with this statement.
  BoxMenu menu(SpecialItems(db.edition));

  for (;;) {
    switch (menu.Navigate()) {
      case KeyCode::kEscape: return Screen::kMainMenu;
      case KeyCode::kTab: return Screen::kEnterSettings;
      case KeyCode::kF1: return ShowInfoPagesThen(Screen::kSpecialConfiguration, db);
      case KeyCode::kF4: return Screen::kUpgradeNotice;
      // The withdrawal is asked about before the choice is used, and leads to the main menu
      // whatever item the box is on.
      case KeyCode::kEnter: return IsChoiceWithdrawn() ? Screen::kMainMenu : menu.Choice();
      default: break;
    }
  }
}

Screen ShowUpgradeNotice(Database& db) {
  if (const std::string_view notice = db.edition.upgrade_notice; !notice.empty())
    ShowStatus(notice);
  // A key other than Esc leads to the special menu, even if the notice was called from the main
  // menu.
  return AwaitKey() == KeyCode::kEscape ? Screen::kMainMenu : Screen::kSpecialConfiguration;
}

}  // namespace recbook
