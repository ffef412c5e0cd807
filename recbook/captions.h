// The caption file: the captions shown before the fields, and the speed of the automatic scroll.
#pragma once

#include <array>
#include <cstdint>

#include "common/errors.h"
#include "common/text.h"
#include "recbook/edition.h"
#include "recbook/fields.h"

namespace recbook {

class FieldCaptions {
 public:
  FieldCaptions(char data_file_letter, const Edition& edition)
      : file_name_(Join(data_file_letter, "field.DAT")), edition_(edition) {}

  // A file that is missing, damaged or unreadable gives the default captions. Only the last of
  // these is an error to be returned.
  ErrorNumber Load();
  void Save() const;

  // Saves the default captions and speed. They come into force only if that succeeds.
  void ResetAndSave();

  std::string_view Of(const Field& field) const { return slots_[field.caption_slot - 1]; }

  // Afterwards every empty caption is the default one again.
  void Rename(const Field& field, std::string_view caption);

  int16_t speed = kDefaultSpeed;  // clock ticks for each record

 private:
  static constexpr int16_t kDefaultSpeed = 18;

  void LoadDefaultCaptions();
  void FillEmptySlots();

  ShortText file_name_;
  const Edition& edition_;
  std::array<Text, kFieldCount> slots_;
};

}  // namespace recbook
