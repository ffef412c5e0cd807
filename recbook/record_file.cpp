/*
 * Reads and writes records by number in a file of fixed-size records, where the number alone gives
 * the position. The count is not stored but worked out from the file's length at each opening. The
 * methods open the file by name and close it when done, except OpenForReading, which leaves it
 * open for ReadRecords and a later CloseFile.
 */
#include "recbook/record_file.h"

#include <algorithm>

#include "common/errors.h"
#include "common/files.h"

namespace recbook {
namespace {

// A partial record at the end does not count, nor do those that no record number can reach.
int OpenAndCount(const char* name, Access access) {
  OpenOrCreateFile(name, access);
  // A file of 1500 bytes holds two records of 743 and 14 bytes over, so the count is 2. The next
  // Append then writes at 1486, over those bytes.
  return static_cast<int>(
      std::min<uint32_t>(static_cast<uint32_t>(FileLength()) / StockRecord::kSize, kMostRecords));
}

// Record 1 lies at 0. The highest number, 32767, gives 24,345,138, well within 32 bits.
int32_t PositionOf(int number, int last_number) {
  if (number < 1 || number > last_number) Raise(ErrorNumber::kBadRecordNumber);
  return (number - 1) * StockRecord::kSize;
}

std::string_view BytesOf(const StockRecord& record) {
  return {record.bytes.data(), record.bytes.size()};
}

}  // namespace

int RecordFile::OpenForReading() const { return OpenAndCount(Name(), Access::kRead); }

int RecordFile::RecordCount() const {
  const int count = OpenForReading();
  CloseFile();
  return count;
}

// Opening for writing is the whole test; no record is touched.
void RecordFile::RequireWritable() const {
  OpenOrCreateFile(Name(), Access::kReadWrite);
  CloseFile();
}

void RecordFile::Fetch(int number, StockRecord& record) const {
  OpenForReading();
  ReadRecord(number, record);
  CloseFile();
}

// In a full book the next number exceeds kMostRecords, and PositionOf raises an error instead of
// writing.
void RecordFile::Append(const StockRecord& record) const {
  const int count = OpenAndCount(Name(), Access::kReadWrite);
  WriteAndCloseFile(Name(), PositionOf(count + 1, kMostRecords), BytesOf(record));
}

// Checked against the count, so it can replace a record but not add one.
void RecordFile::Overwrite(int number, const StockRecord& record) const {
  const int count = OpenAndCount(Name(), Access::kReadWrite);
  WriteAndCloseFile(Name(), PositionOf(number, count), BytesOf(record));
}

void ReadRecords(int first_number, std::span<StockRecord> records) {
  // The records can be read as one run of bytes because a StockRecord has no padding, as fields.h
  // asserts.
  const std::span bytes(reinterpret_cast<char*>(records.data()), records.size_bytes());
  SeekFile(PositionOf(first_number, kMostRecords));
  std::fill(bytes.begin() + ReadFile(bytes), bytes.end(), '\0');
}

void ReadRecord(int number, StockRecord& record) { ReadRecords(number, {&record, 1}); }

}  // namespace recbook
