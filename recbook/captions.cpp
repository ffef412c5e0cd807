#include "recbook/captions.h"

#include "common/text_record.h"

namespace recbook {
namespace {

// The `CaptionsProgrammedFlag`; any other value stands for the default captions.
constexpr int kProgrammed = 1;
constexpr int kCaptionsPerLine = 8;

}  // namespace

ErrorNumber FieldCaptions::Load() {
  int flag = 0;
  const ErrorNumber error = LoadRecords(file_name_.c_str(), [&](RecordReader& reader) {
    for (Text& caption : slots_) caption = reader.ReadText();
    flag = reader.ReadInteger();
    speed = reader.ReadInteger();
  });
  if (Failed(error) || flag != kProgrammed) LoadDefaultCaptions();
  return SettleLoadError(file_name_.c_str(), error);
}

void FieldCaptions::Save() const {
  SaveRecords(file_name_.c_str(), [&](RecordWriter& writer) {
    for (int written = 0; const Text& caption : slots_) {
      writer.WriteText(caption);
      if (++written % kCaptionsPerLine == 0) writer.EndLine();
    }
    writer.WriteInteger(kProgrammed);
    writer.WriteInteger(speed);
    writer.EndLine();
  });
}

void FieldCaptions::ResetAndSave() {
  FieldCaptions defaults = *this;
  defaults.LoadDefaultCaptions();
  defaults.speed = kDefaultSpeed;
  defaults.Save();
  slots_ = defaults.slots_;
  speed = defaults.speed;
}

void FieldCaptions::Rename(const Field& field, std::string_view caption) {
  slots_[field.caption_slot - 1] = caption;
  FillEmptySlots();
}

void FieldCaptions::LoadDefaultCaptions() {
  for (Text& caption : slots_) caption = "";
  FillEmptySlots();
}

void FieldCaptions::FillEmptySlots() {
  for (const Field& field : kFields) {
    Text& caption = slots_[field.caption_slot - 1];
    if (caption.empty()) {
      caption = field.default_caption != nullptr ? field.default_caption : edition_.last_caption;
    }
  }
}

}  // namespace recbook
