#include <algorithm>

#include "common/files.h"
#include "common/keyboard.h"
#include "common/sound.h"
#include "recbook/database.h"
#include "recbook/layout.h"

namespace recbook {
namespace {

void SetSpeed(int16_t& speed) {
  ShowStatus("ESC: Exit And Set, Arrow Keys: Speed Rate, Speed#:");
  const int column = CursorPosition().column;
  while (ChooseNumber(speed, INT16_MAX, column)) {
  }
}

// False for Esc.
bool ScrollTo(int number, Database& db) {
  ReadRecord(number, db.record_buffer);
  if (PollKey() == KeyCode::kEscape) return false;
  RecordDisplay(db.record_buffer);
  ShowStatus("S: Speed Set, ESC:Exit,  Record : ");
  Print(number);

  // This sets the pace: it waits out the tone of the record before.
  Tone(10000, db.captions.speed);

  const KeyCode key = ToCapital(PollKey());
  if (key == KeyOf('S')) SetSpeed(db.captions.speed);
  return key != KeyCode::kEscape;
}

Screen JumpAmong(int count, Database& db) {
  SetForeground(10);
  ShowStatus(db.edition.jump_legend);
  const ScreenPosition number_position = CursorPosition();

  for (;;) {
    const KeyCode key = AwaitKey();
    if (key == db.edition.view_key) return Screen::kViewRecordImage;
    if (key == KeyCode::kEnter) return Screen::kEditRecords;
    db.current_record = std::clamp<int>(StepWithArrows(db.current_record, key), 1, count);
    if (key == KeyCode::kEscape) return Screen::kMainMenu;

    ReadRecord(db.current_record, db.record_buffer);
    RecordDisplay(db.record_buffer);
    PrintAt(number_position, Digits(db.current_record), Blanks(4));
  }
}

}  // namespace

Screen ScrollRecords(Database& db) {
  PrintAt(kTitleLine,
          "  Programable   Speed   Auto   Record   Scrolling   Information   Function  ");
  SetForeground(14);
  const int count = db.records.OpenForReading();
  for (int number = 1; number <= count && ScrollTo(number, db);) ++number;
  CloseFile();
  StopSound();
  return Screen::kMainMenu;
}

Screen RapidRecordJump(Database& db) {
  if (db.edition.jumps_after_special_menu) db.menu_mode = MenuMode::kNormal;
  PrintAt(kTitleLine,
          "  Rapid Record Jump Feature, (Over 100 Records Per Second)  See Keys Below.  ");
  const int count = db.records.OpenForReading();
  const Screen next = count == 0 ? Screen::kMainMenu : JumpAmong(count, db);
  CloseFile();
  return next;
}

}  // namespace recbook
