#include <algorithm>

#include "common/files.h"
#include "common/keyboard.h"
#include "common/line_editor.h"
#include "common/program.h"
#include "common/shell.h"
#include "recbook/database.h"
#include "recbook/layout.h"

namespace recbook {
namespace {

constexpr char kCaptionEnd = ':';
constexpr TextColor kEditColor{4, 7};

void EditField(const Field& field, Database& db) {
  db.records.RequireWritable();
  ShowStatus("Editing Record Number ");
  Print(db.current_record);
  PrintAt(MarkerPosition(field), kEditColor);
  const std::optional<Text> value = PromptedInputOrEscape(field.width + 2);
  if (value) {
    db.record_buffer.Store(field, *value);
    db.records.Overwrite(db.current_record, db.record_buffer);
  }

  // The prompt stands over the caption's end, and the line a column off: show what is stored.
  PrintAt({field.row, kStatusLine.column}, kPageColor, Blanks(kStatusWidth));
  PrintCaptions(db.captions);
  RecordDisplay(db.record_buffer);
  if (value) PrintAt(ValuePosition(field), kEditColor, db.record_buffer.Value(field));
}

void EditFields(Database& db) {
  for (;;) {
    PrintAt(kTitleLine, " Records Editing Screen ", "  Time : ", db.start_time,
            "   Date : ", db.start_date, "   ESC To Exit  ");
    SetForeground(14);
    ShowStatus(" Use Arrow keys to locate field. Field #");
    const int number_column = CursorPosition().column;
    PrintAt({kStatusLine.row, 66}, "Esc to Save ");
    const Field* field = ChooseField({MarkerPosition, kCaptionEnd, number_column});
    if (field == nullptr) return;
    EditField(*field, db);
  }
}

bool IsDeletionConfirmed() {
  for (;;) {
    ShowStatus();
    const Text answer = ToCapitals(
        WholeLineInput(kStatusWidth, "Are You Sure You Want To Delete All Records (Y/N) :"));
    if (answer == "Y" || answer == "N" || answer.empty()) return answer == "Y";
  }
}

void DeleteRecordFile(const RecordFile& records) {
  records.RequireWritable();  // or the interpreter would meet the fault, with a prompt of its own
  ShowStatus("Deleteing All Database Records !");
  Wait(1);
  ObeyBreakOrControlC();
  ShellCommandAtHome(Join("del ", records.Name()));
  // The interpreter never tells us how it fared.
  if (FileExists(records.Name())) Raise(ErrorNumber::kPathFileAccessError);
}

}  // namespace

Screen EnterRecords(Database& db) {
  PrintAt(kTitleLine, " Record Input ", " Time : ", db.start_time, "  Date : ", db.start_date,
          "  See Record Number Below. ");
  db.records.RequireWritable();
  const int count = db.records.RecordCount();
  if (count == kMostRecords) Raise(ErrorNumber::kBadRecordNumber);
  SetForeground(11);
  ShowStatus("Record Number : ");
  Print(count + 1);

  SetForeground(14);
  for (const Field& field : kFields) {
    MoveCursor(MarkerPosition(field));
    db.record_buffer.Store(field, PromptedInput(field.width + 1, "?"));
  }
  db.records.Append(db.record_buffer);

  db.search_jump_flag = false;
  db.menu_mode = MenuMode::kNormal;
  return Screen::kMainMenu;
}

Screen EditRecords(Database& db) {
  const int count = db.records.RecordCount();
  if (count == 0) return Screen::kMainMenu;
  db.current_record = std::clamp<int>(db.current_record, 1, count);
  if (!db.search_jump_flag) {
    ShowStatus("Up/Down/Left/Right Keys, Enter:Edit, Rec #");
    if (!ChooseNumber(db.current_record, count, CursorPosition().column)) return Screen::kMainMenu;
  }

  db.records.Fetch(db.current_record, db.record_buffer);
  RecordDisplay(db.record_buffer);
  ShowStatus(" Esc for Main Menu, Enter:Edit, S to Search Again ....");
  const KeyCode key = AwaitOneOf({KeyCode::kEscape, KeyCode::kEnter, KeyOf('S')});
  if (key == KeyOf('S')) return Screen::kSearchRecords;
  if (key == KeyCode::kEnter) EditFields(db);
  return Screen::kMainMenu;
}

Screen DeleteAllRecords(Database& db) {
  if (IsDeletionConfirmed()) DeleteRecordFile(db.records);
  return db.HomeMenu();
}

// The record keeps its place, so that no other changes its number.
Screen DeleteOneRecord(Database& db) {
  const int count = db.records.RecordCount();
  ShowStatus("Use the arrow keys to choose the record # ");
  if (count > 0 && ChooseNumber(db.delete_record_number, count, 68)) {
    db.record_buffer.bytes.fill(' ');
    db.record_buffer.Store(kNameField, "Empty");
    db.records.Overwrite(db.delete_record_number, db.record_buffer);
  }
  return Screen::kSpecialConfiguration;
}

}  // namespace recbook
