/*
 * Lets a program trap its errors without C++ exceptions. ErrorTrap links a Trap into a chain and
 * runs the operation; Raise notes the error and jumps back to the innermost trap, or calls
 * UntrappedErrorReport if none is armed. The jump runs no destructors in the frames it leaves, so
 * a trapped operation must not depend on them for cleaning up.
 */
#include "common/errors.h"

#include <array>

#include "common/files.h"
#include "common/program.h"
#include "platform/process.h"

namespace {

struct ErrorEntry {
  ErrorNumber number;
  const char* text;
};

using enum ErrorNumber;

constexpr auto kErrorTexts = std::to_array<ErrorEntry>({
    {kIllegalFunctionCall, "Illegal function call"},
    {kOverflow, "Overflow"},
    {kOutOfMemory, "Out of memory"},
    {kSubscriptOutOfRange, "Subscript out of range"},
    {kDivisionByZero, "Division by zero"},
    {kTypeMismatch, "Type mismatch"},
    {kOutOfStringSpace, "Out of string space"},
    {kDeviceTimeout, "Device timeout"},
    {kDeviceFault, "Device fault"},
    {kOutOfPaper, "Out of paper"},
    {kBadFileNameOrNumber, "Bad file name or number"},
    {kFileNotFound, "File not found"},
    {kBadFileMode, "Bad file mode"},
    {kFileAlreadyOpen, "File already open"},
    {kDeviceIoError, "Device I/O error"},
    {kFileAlreadyExists, "File already exists"},
    {kDiskFull, "Disk full"},
    {kInputPastEnd, "Input past end of file"},
    {kBadRecordNumber, "Bad record number"},
    {kBadFileName, "Bad file name"},
    {kTooManyFiles, "Too many files"},
    {kDeviceUnavailable, "Device unavailable"},
    {kPermissionDenied, "Permission denied"},
    {kDiskNotReady, "Disk not ready"},
    {kDiskMediaError, "Disk-media error"},
    {kPathFileAccessError, "Path/File access error"},
    {kPathNotFound, "Path not found"},
});

struct Trap;
Trap* armed_trap;
ErrorNumber raised_error;

// A jump lands in the innermost trap's frame and never passes one, so this destructor is safe.
struct Trap {
  Trap() : outer(armed_trap) { armed_trap = this; }
  ~Trap() { armed_trap = outer; }

  Trap* outer;
  // __builtin_setjmp needs a buffer of five words.
  std::array<void*, 5> landing;
};

}  // namespace

std::string_view ErrorText(ErrorNumber error) {
  for (const auto& [number, text] : kErrorTexts) {
    if (number == error) return text;
  }
  // Reached for a number that the table does not hold.
  return "Unprintable error";
}

// Kept out of line so that the return address in the report is that of the place that raised the
// error.
[[gnu::noinline]] void Raise(ErrorNumber error) {
  if (armed_trap == nullptr) UntrappedErrorReport(error, __builtin_return_address(0));
  // Passed through a variable, because __builtin_longjmp can hand over no value but 1.
  raised_error = error;
  __builtin_longjmp(armed_trap->landing.data(), 1);
}

ErrorNumber ErrorTrap(FunctionRef<void()> operation) {
  Trap trap;
  // This returns twice: with 0 when the trap is set, and with 1 when Raise jumps here, which skips
  // the operation and goes on below.
  if (__builtin_setjmp(trap.landing.data()) == 0) {
    operation();
    return kNone;
  }
  AbandonFile();
  return raised_error;
}

void OnDivideError() { Raise(kDivisionByZero); }

void OnOverflow() { Raise(kOverflow); }
