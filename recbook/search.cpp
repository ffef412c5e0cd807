/*
 * Searches the records for a text and offers each match to the user. SearchRecords asks for the
 * text and builds one matcher; FindFrom opens the file, scans from a given record and closes it
 * again before the user is asked. The record found stays in the database's buffer, and accepting
 * it passes its number to the edit screen.
 */
#include <array>
#include <optional>

#include "common/files.h"
#include "common/keyboard.h"
#include "common/line_editor.h"
#include "recbook/database.h"
#include "recbook/layout.h"
#include "recbook/record_matcher.h"

namespace recbook {
namespace {

// A call to DOS costs more than the look at a record.
constexpr int kBatchSize = 8;

// Leaves the last record that it looked at in `last_seen`.
std::optional<int> ScanOpenFile(const RecordMatcher& matcher, int search_start_record, int count,
                                StockRecord& last_seen) {
  std::array<StockRecord, kBatchSize> batch;
  for (int number = search_start_record; number <= count; ++number) {
    // The index counts from the start of the search, not from record 1. A search from 5 reads
    // batches at 5 and 13. The last batch may reach beyond the file, but the loop ends at count
    // and does not look at that part.
    const int index = (number - search_start_record) % kBatchSize;
    if (index == 0) ReadRecords(number, batch);
    const bool matches = matcher.Matches(batch[index]);
    // Copied before the return, since the batch ends with this function. If the search starts
    // beyond the last record, last_seen stays as it was.
    if (matches || number == count) last_seen = batch[index];
    if (matches) return number;
    PrintAt(kStatusLine, "Scanning Record # ", number);
  }
  return std::nullopt;
}

std::optional<int> FindFrom(int search_start_record, const RecordMatcher& matcher, Database& db) {
  ShowStatus();
  const int count = db.records.OpenForReading();
  const std::optional<int> match =
      ScanOpenFile(matcher, search_start_record, count, db.record_buffer);
  CloseFile();
  return match;
}

Text AskAboutMatch(int number) {
  constexpr int kQuestionColumn = 53;
  ShowStatus("Match in Rec# :");
  Print(number);
  MoveCursor({kStatusLine.row, kQuestionColumn});
  // The answer is turned into capitals, so the comparisons in SearchRecords need just one case.
  return ToCapitals(WholeLineInput(kScreenColumns - kQuestionColumn, "Goto Rec#(Yes/No/Repeat)?"));
}

}  // namespace

Screen SearchRecords(Database& db) {
  PrintAt(kTitleLine,
          "      Powerful    Programable    Field    Incremental    Search    Engine     ");
  ShowStatus();
  const Text text = ToCapitals(WholeLineInput(kStatusWidth, "Enter search string : "));
  // Must come before the matcher, which does not accept an empty text.
  if (text.empty()) return Screen::kMainMenu;

  // The matcher keeps a view of the text, so the text has to stay alive and unchanged as long as
  // the matcher is used.
  const RecordMatcher matcher(text);
  for (auto match = FindFrom(1, matcher, db); match; match = FindFrom(*match + 1, matcher, db)) {
    const Text answer = AskAboutMatch(*match);
    // Runs the step of the loop: after a match in record 12 the search goes on at 13.
    if (answer == "R") continue;
    if (answer == "N" || answer.empty()) return Screen::kMainMenu;
    // Both the number and the flag are set before leaving, as the return value can carry neither.
    db.current_record = *match;
    db.search_jump_flag = true;
    return Screen::kEditRecords;
  }

  ShowStatus("Match not found for ");
  Print('"', text, '"', ", press any key");
  ReadKey();
  return Screen::kMainMenu;
}

}  // namespace recbook
