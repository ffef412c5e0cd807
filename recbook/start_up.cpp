/*
 * Runs the record book as a loop over screens: a screen function returns the screen to show next,
 * and the loop in StartDatabase calls that one in turn. One Database is created before the loop
 * and passed to the screens that need it, so it carries their shared state. An error raised inside
 * a screen is trapped here, announced on the status line, and followed by the home menu.
 */
#include "recbook/start_up.h"

#include "common/program.h"
#include "recbook/database.h"
#include "recbook/layout.h"

namespace recbook {
namespace {

Screen Run(Screen screen, Database& db) {
  switch (screen) {
    case Screen::kMainMenu: return RunMainMenu(db);
    case Screen::kScrollRecords: return ScrollRecords(db);
    case Screen::kRapidRecordJump: return RapidRecordJump(db);
    case Screen::kEnterRecords: return EnterRecords(db);
    case Screen::kEditRecords: return EditRecords(db);
    case Screen::kSearchRecords: return SearchRecords(db);
    case Screen::kProgramFields: return ProgramFields(db);
    case Screen::kDeleteAllRecords: return DeleteAllRecords(db);
    case Screen::kUpgradeNotice: return ShowUpgradeNotice(db);
    case Screen::kSpecialConfiguration: return RunSpecialConfiguration(db);
    case Screen::kShowSettings: return ShowSettings(db);
    case Screen::kEnterSettings: return EnterSettings(db);
    case Screen::kPrintInvoice: return PrintInvoice(db);
    case Screen::kPrintInvoices: return PrintInvoices(db);
    case Screen::kViewRecordImage: return ViewRecordImage(db);
    case Screen::kHardDriveRoom: return ShowHardDriveRoom();
    case Screen::kFunctionDisplayPlaceholder: return FunctionDisplayPlaceholder();
    case Screen::kDeleteOneRecord: return DeleteOneRecord(db);
    case Screen::kExitDatabase: break;
  }
  // Reached when kExitDatabase breaks out of the switch, so no next screen is returned on this
  // path.
  ExitToDos();
}

void ReportError(ErrorNumber error) {
  if (Failed(error)) AnnounceError(error, kStatusLine, kStatusWidth);
}

}  // namespace

void StartDatabase(char data_file_letter, const Edition& edition) {
  BeginProgram("RECBOOK");
  Database db(data_file_letter, edition);
  ScreenReset();
  ReportError(db.captions.Load());

  for (Screen screen = Screen::kMainMenu;;) {
    // The assignment happens only if Run returns. After a trapped error, screen still names the
    // one that failed and would run again if it were not replaced below.
    const ErrorNumber error = ErrorTrap([&] { screen = Run(screen, db); });
    ReportError(error);
    if (Failed(error)) screen = db.HomeMenu();
  }
}

}  // namespace recbook
