// Numbered errors. Raising one jumps to the innermost trap without unwinding, so nothing that
// lives across a call that can raise may need a destructor.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/function_ref.h"

enum class ErrorNumber : uint8_t {
  kNone = 0,
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kOutOfStringSpace = 14,
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kBadFileNameOrNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kFileAlreadyOpen = 55,
  kDeviceIoError = 57,
  kFileAlreadyExists = 58,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadRecordNumber = 63,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kDiskNotReady = 71,
  kDiskMediaError = 72,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
};

std::string_view ErrorText(ErrorNumber error);

// With no trap armed, this ends the program with the `UntrappedErrorReport`.
[[noreturn]] void Raise(ErrorNumber error);

// Runs `operation` with a trap armed, and returns the error that ended it or kNone.
// After an error the open file has been closed.
ErrorNumber ErrorTrap(FunctionRef<void()> operation);

constexpr bool Failed(ErrorNumber error) { return error != ErrorNumber::kNone; }
