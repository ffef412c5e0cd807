#pragma once

#include <array>
#include <cstdint>

#include "common/clock.h"
#include "recbook/captions.h"
#include "recbook/edition.h"
#include "recbook/record_file.h"

namespace recbook {

// kSpecial lasts from a visit to the special menu until Rapid Record Jump or Enter Records.
enum class MenuMode : bool { kNormal, kSpecial };

// All that the screens share, for the whole run.
struct Database {
  Database(char data_file_letter, const Edition& build_edition)
      : edition(build_edition), records(data_file_letter), captions(data_file_letter, edition) {}

  // Where a deletion of all records, or an error, leads back to.
  Screen HomeMenu() const {
    return menu_mode == MenuMode::kSpecial ? Screen::kSpecialConfiguration : Screen::kMainMenu;
  }

  const Edition& edition;
  const RecordFile records;
  FieldCaptions captions;

  StockRecord record_buffer = {};  // the record read or built last

  MenuMode menu_mode = MenuMode::kNormal;
  int16_t current_record = 0;
  bool search_jump_flag = false;  // Edit Records opens the current record without asking
  int16_t delete_record_number = 1;
  int16_t invoice_record_number = 0;

  // Entered and shown, never used or saved.
  std::array<int16_t, kFieldCount> function_settings = {};

  const ShortText start_time = TimeText();
  const ShortText start_date = DateText();
};

}  // namespace recbook
