// The book: records numbered from 1, with no header. A missing file is created empty.
#pragma once

#include <cstdint>
#include <span>

#include "common/text.h"
#include "recbook/fields.h"

namespace recbook {

constexpr int kMostRecords = INT16_MAX;

class RecordFile {
 public:
  explicit RecordFile(char data_file_letter) : name_(Join(data_file_letter, "stock.dat")) {}

  const char* Name() const { return name_.c_str(); }

  // Each of these opens the file and closes it again, so what is written is on the disk.
  int RecordCount() const;
  void RequireWritable() const;
  void Fetch(int number, StockRecord& record) const;
  void Append(const StockRecord& record) const;
  void Overwrite(int number, const StockRecord& record) const;

  // For many reads in a row. Returns the `RecordCount`; `CloseFile` ends the reading.
  int OpenForReading() const;

 private:
  ShortText name_;
};

// From the open file. What lies beyond its end reads as zero bytes.
void ReadRecords(int first_number, std::span<StockRecord> records);
void ReadRecord(int number, StockRecord& record);

}  // namespace recbook
