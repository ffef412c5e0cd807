// The `CommaSeparatedRecord` form of the settings, launcher and caption files: items parted by
// commas or line ends, texts between double quotes, numbers bare.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/errors.h"
#include "common/function_ref.h"
#include "common/text.h"

// Reads the open file. Past its end that raises "Input past end of file", and for an item that
// is not the number asked for, "Type mismatch" or "Overflow".
class RecordReader {
 public:
  bool AtEnd();
  void SkipEmptyLines();

  Text ReadText();
  float ReadNumber();
  int16_t ReadInteger();

 private:
  static constexpr int kEndOfFile = -1;

  int Peek();
  bool Skip(char c);
  void SkipRestOfItem(Text* kept);

  std::array<char, 128> buffer_;
  int next_ = 0;
  int size_ = 0;
};

// Writes the open file.
class RecordWriter {
 public:
  void WriteText(std::string_view text);
  void WriteNumber(float number);
  void WriteInteger(int number);
  void EndLine();

 private:
  void WriteItem(std::string_view quote, std::string_view item);

  bool line_has_items_ = false;
};

// Calls `read_set` until the file ends, so that the last set wins. Returns what stopped it early.
ErrorNumber LoadRecords(const char* name, FunctionRef<void(RecordReader&)> read_set);

// True if that was the file's content, and not a failure to get at it.
bool IsDamage(ErrorNumber error);

// For a file that is never repaired: creates it empty if it was missing, and overlooks damage.
// Returns the error if it is still one that the user must hear of.
ErrorNumber SettleLoadError(const char* name, ErrorNumber error);

// A failure leaves the earlier file whole.
void SaveRecords(const char* name, FunctionRef<void(RecordWriter&)> write);
