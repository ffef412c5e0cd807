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
  static constexpr int16_t kDefaultSpeed = 18;

  FieldCaptions(char data_file_letter, const Edition& edition)
      : file_name_(Join(data_file_letter, "field.DAT")), edition_(edition) {}

  // A file that is missing, damaged or unreadable gives the default captions. Only the last of
  // these is an error to be returned.
  ErrorNumber Load();
  void Save() const;

  std::string_view Of(const Field& field) const { return slots_[field.caption_slot - 1]; }

  // Afterwards every empty caption is the default one again.
  void Rename(const Field& field, std::string_view caption);

  void LoadDefaultCaptions();

  int16_t speed = kDefaultSpeed;  // clock ticks for each record

 private:
  void FillEmptySlots();

  ShortText file_name_;
  const Edition& edition_;
  std::array<Text, kFieldCount> slots_;
};

}  // namespace recbook
