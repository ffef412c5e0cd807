/*
 * Reads and writes items parted by commas or line ends. The reader sees the file through `Peek`,
 * which refills the buffer once it is used up, so a character may be taken from `buffer_` only
 * after a `Peek` has found one. `LoadRecords` and `SaveRecords` lend a reader or writer to the
 * caller's function.
 */
#include "common/text_record.h"

#include "common/files.h"
#include "common/number_form.h"

namespace {

// Many DOS editors end a file with it.
constexpr char kControlZ = '\x1A';

}  // namespace

int RecordReader::Peek() {
  if (next_ == size_) {
    size_ = ReadFile(buffer_);
    next_ = 0;
  }
  // Unsigned, or the byte 255 would look like `kEndOfFile`.
  return next_ < size_ ? static_cast<uint8_t>(buffer_[next_]) : kEndOfFile;
}

bool RecordReader::Skip(char c) {
  if (Peek() != c) return false;
  ++next_;
  return true;
}

bool RecordReader::AtEnd() { return Peek() == kEndOfFile || Peek() == kControlZ; }

void RecordReader::SkipEmptyLines() {
  while (Skip(' ') || Skip('\r') || Skip('\n')) {
  }
}

// Up to and including the separator.
void RecordReader::SkipRestOfItem(Text* kept) {
  while (!AtEnd() && !Skip(',') && !Skip('\n')) {
    // A carriage return ends the item with or without a line feed after it.
    if (Skip('\r')) {
      Skip('\n');
      return;
    }
    if (kept != nullptr) *kept += buffer_[next_];
    ++next_;
  }
}

Text RecordReader::ReadText() {
  // Blanks go first, so that a quote behind them is still seen as an opening one.
  while (Skip(' ')) {
  }
  if (AtEnd()) Raise(ErrorNumber::kInputPastEnd);

  Text item;
  // Between quotes, commas, line ends and `kControlZ` belong to the text; only a quote or the real
  // end of the file stops it. Whatever follows the closing quote is dropped up to the separator.
  if (Skip('"')) {
    while (Peek() != kEndOfFile && !Skip('"')) item += buffer_[next_++];
    SkipRestOfItem(nullptr);
    return item;
  }
  SkipRestOfItem(&item);
  // A stray quote is dropped, or saving the item again would shift all that follow it.
  item.Resize(std::remove(item.begin(), item.end(), '"') - item.begin());
  return Text(TrimBlanks(item));
}

float RecordReader::ReadNumber() {
  const std::optional<float> number = ParseNumber(ReadText());
  if (!number) Raise(ErrorNumber::kTypeMismatch);
  return *number;
}

int16_t RecordReader::ReadInteger() {
  const Text item = ReadText();
  const std::optional<int16_t> number = ParseInteger(item);
  // "40000" is a number that does not fit, hence an overflow; "abc" is a type mismatch.
  if (!number) Raise(ParseNumber(item) ? ErrorNumber::kOverflow : ErrorNumber::kTypeMismatch);
  return *number;
}

void RecordWriter::WriteItem(std::string_view quote, std::string_view item) {
  // The comma goes before each item but the first, so no line ends in one. The item is written
  // apart, as it may be longer than the `ShortText` that `Join` returns.
  WriteFile(Join(line_has_items_ ? "," : "", quote));
  WriteFile(item);
  WriteFile(quote);
  line_has_items_ = true;
}

void RecordWriter::WriteText(std::string_view text) { WriteItem("\"", text); }

void RecordWriter::WriteNumber(float number) { WriteItem("", Digits(number)); }

void RecordWriter::WriteInteger(int number) { WriteItem("", Digits(number)); }

void RecordWriter::EndLine() {
  WriteFile("\r\n");
  line_has_items_ = false;
}

ErrorNumber LoadRecords(const char* name, FunctionRef<void(RecordReader&)> read_set) {
  return ErrorTrap([&] {
    OpenSavedFile(name);
    RecordReader reader;
    while (!reader.AtEnd()) {
      read_set(reader);
      reader.SkipEmptyLines();  // or one that an editor has added would open a new, empty set
    }
    CloseFile();
  });
}

bool IsDamage(ErrorNumber error) {
  return error == ErrorNumber::kInputPastEnd || error == ErrorNumber::kTypeMismatch ||
         error == ErrorNumber::kOverflow;
}

// `kNone` passes through unchanged, so the result of `LoadRecords` can be handed over as it is.
ErrorNumber SettleLoadError(const char* name, ErrorNumber error) {
  if (error != ErrorNumber::kFileNotFound) return IsDamage(error) ? ErrorNumber::kNone : error;
  CreateEmptyFile(name);
  return ErrorNumber::kNone;
}

void SaveRecords(const char* name, FunctionRef<void(RecordWriter&)> write) {
  SaveFile(name, [&] {
    RecordWriter writer;
    write(writer);
  });
}
