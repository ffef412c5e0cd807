// The two items that are left to other programs.
#include "common/shell.h"
#include "recbook/database.h"

namespace recbook {
namespace {

// A record may name an image, but must not be able to run a command of its own.
Text ImageArgument(const StockRecord& record) {
  constexpr std::string_view kActedOnByInterpreters = "<>|&^%`";
  Text name(record.Value(kImageField));
  for (char& c : name) {
    if (c == '\0') c = ' ';
    if (IsControl(c) || kActedOnByInterpreters.find(c) != std::string_view::npos) {
      Raise(ErrorNumber::kBadFileName);
    }
  }
  return name;
}

}  // namespace

Screen ViewRecordImage(Database& db) {
  const Text command = Join<Text>("view ", ImageArgument(db.record_buffer));
  ScreenReset();
  ShellCommandAtHome(command);
  db.menu_mode = MenuMode::kSpecial;
  return Screen::kMainMenu;
}

Screen ShowHardDriveRoom() {
  ClearScreen();
  ShellCommand("Dir");
  PrintLine("         Wait 5 Seconds, See Bytes Free Above .....");
  Wait(5);
  return Screen::kSpecialConfiguration;
}

}  // namespace recbook
