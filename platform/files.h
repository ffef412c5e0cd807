// DOS file handles and directories.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// DOS's extended error codes; those from 19 on are critical errors.
enum class DosError : uint8_t {
  kNone = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kNoMemory = 8,
  kInvalidDrive = 15,
  kWriteProtected = 19,
  kUnknownUnit = 20,
  kDriveNotReady = 21,
  kUnknownMedia = 26,
  kOutOfPaper = 28,
  kWriteFault = 29,
  kSharingViolation = 32,
  kLockViolation = 33,
  kDeviceNotReady = 255,  // our own: 21 from a character device
};

struct DosResult {
  int32_t value = 0;  // a handle, a count of bytes or a length
  DosError error = DosError::kNone;
};

enum class Access : uint8_t { kRead = 0, kReadWrite = 2 };

DosResult Open(const char* name, Access access);
DosResult Create(const char* name);
DosResult Close(int handle);

DosResult Read(int handle, std::span<char> into);
DosResult Write(int handle, std::string_view bytes);  // no bytes: the file ends here
DosResult Seek(int handle, int32_t position);
DosResult SeekEnd(int handle);

DosResult Delete(const char* name);
DosResult Rename(const char* from, const char* to);

// A drive is given by its letter, and has a current directory of its own.
char CurrentDrive();
void SelectDrive(char drive);

// Without the drive and without a backslash at either end; a zero byte ends it.
using DirectoryName = std::array<char, 68>;
DosResult GetCurrentDirectory(DirectoryName& name);
DosResult ChangeDirectory(const char* path);

}  // namespace platform
