/*
 * Names the screens and declares the functions behind them. Control passes between screens through
 * the returned value, so going back and forth does not deepen the call stack; what must survive a
 * change of screen is kept in the Database.
 */
#pragma once

#include <cstdint>

namespace recbook {

// Where the program goes next. Each screen returns one, and never calls another.
enum class Screen : uint8_t {
  kMainMenu,
  kScrollRecords,
  kRapidRecordJump,
  kEnterRecords,
  kEditRecords,
  kSearchRecords,
  kProgramFields,
  kDeleteAllRecords,
  kUpgradeNotice,
  kExitDatabase,

  // The screens from here on are reached from the special menu. kDeleteAllRecords is offered by
  // both menus and stands above.
  kSpecialConfiguration,
  kShowSettings,
  kEnterSettings,
  kPrintInvoice,
  kPrintInvoices,
  // This and the next are alternatives: the edition's tool_item puts one of them in the special
  // menu.
  kViewRecordImage,
  kHardDriveRoom,
  kFunctionDisplayPlaceholder,
  kDeleteOneRecord,
};

// The label is a bare pointer, so its text must outlive the menu.
struct MenuItem {
  const char* label;
  Screen screen;
};

struct Database;

// menus.cpp
Screen RunMainMenu(Database& db);
Screen RunSpecialConfiguration(Database& db);
Screen ShowUpgradeNotice(Database& db);

// browsing.cpp
Screen ScrollRecords(Database& db);
Screen RapidRecordJump(Database& db);

// editing.cpp
Screen EnterRecords(Database& db);
Screen EditRecords(Database& db);
Screen DeleteAllRecords(Database& db);
Screen DeleteOneRecord(Database& db);

// search.cpp
Screen SearchRecords(Database& db);

// program_fields.cpp
Screen ProgramFields(Database& db);

// function_settings.cpp
Screen ShowSettings(Database& db);
Screen EnterSettings(Database& db);
// Takes no database, so a caller cannot treat it like the screens that do.
Screen FunctionDisplayPlaceholder();

// reports.cpp
Screen PrintInvoice(Database& db);
Screen PrintInvoices(Database& db);

// commands.cpp
Screen ViewRecordImage(Database& db);
Screen ShowHardDriveRoom();

}  // namespace recbook
