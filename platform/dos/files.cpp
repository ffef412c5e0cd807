/*
 * Turns file calls into DOS interrupts, and their outcome into a value or a DosError. Whatever
 * returns a DosResult goes through CallDos, where a critical error noted during the call outranks
 * the carry flag. Open and Create supply the handle that reading, writing, seeking and closing
 * need.
 */
#include "platform/files.h"

#include "platform/dos/internal.h"

namespace platform {

CriticalError critical_error;

namespace {

// The extended error code is trusted only for causes that the plain one cannot express.
DosError Refined(DosError error, uint16_t extended_code) {
  const auto cause = static_cast<DosError>(extended_code);
  const bool says_more = cause == DosError::kWriteProtected ||
                         cause == DosError::kSharingViolation || cause == DosError::kLockViolation;
  return says_more ? cause : error;
}

DosError LastCriticalError() {
  // Critical error codes count from 0 in step with the DosError values from kWriteProtected on, so
  // code 0 is kWriteProtected itself.
  const auto error =
      static_cast<DosError>(static_cast<int>(DosError::kWriteProtected) + Low(critical_error.code));
  if (error != DosError::kDriveNotReady) return Refined(error, critical_error.extended_code);
  const bool on_disk = (critical_error.origin & 0x80) == 0;
  return on_disk ? error : DosError::kDeviceNotReady;
}

DosError Explain(DosError error) {
  // Function 59h came with DOS 3. It must directly follow the failed call, since it describes the
  // latest error.
  if (error != DosError::kAccessDenied || dos_major_version < 3) return error;
  return Refined(error, CallInterrupt(kDos, {.ax = 0x5900}).ax);
}

DosResult CallDos(Registers in) {
  in.ds = in.es = DataSegment();
  // A flag left set by an earlier call would make this one fail, even if DOS carried it out.
  critical_error.happened = false;
  const Registers out = CallInterrupt(kDos, in);
  if (critical_error.happened) return {.error = LastCriticalError()};
  if (out.Carry()) return {.error = Explain(static_cast<DosError>(out.ax))};
  // A seek answers in DX:AX: position 0x12345 comes back as DX 1 and AX 0x2345.
  const bool is_seek = High(in.ax) == 0x42;
  return {.value = is_seek ? out.dx << 16 | out.ax : out.ax};
}

DosResult CallWithName(uint16_t function, const char* name) {
  return CallDos({.ax = function, .dx = OffsetOf(name)});
}

DosResult CallWithHandle(uint16_t function, uint16_t handle, uint16_t cx = 0, uint16_t dx = 0) {
  return CallDos({.ax = function, .bx = handle, .cx = cx, .dx = dx});
}

}  // namespace

DosResult Open(const char* name, Access access) {
  return CallWithName(Word(0x3D, static_cast<int>(access)), name);
}

DosResult Create(const char* name) { return CallWithName(0x3C00, name); }

DosResult Close(int handle) { return CallWithHandle(0x3E00, handle); }

DosResult Read(int handle, std::span<char> into) {
  return CallWithHandle(0x3F00, handle, into.size(), OffsetOf(into.data()));
}

// An empty view still acts: with a count of 0, DOS cuts or extends the file to the current
// position. A full disk shows as a value below the count, not as an error.
DosResult Write(int handle, std::string_view bytes) {
  return CallWithHandle(0x4000, handle, bytes.size(), OffsetOf(bytes.data()));
}

DosResult Seek(int handle, int32_t position) {
  return CallWithHandle(0x4200, handle, position >> 16, position);
}

DosResult SeekEnd(int handle) { return CallWithHandle(0x4202, handle); }

DosResult Delete(const char* name) { return CallWithName(0x4100, name); }

DosResult Rename(const char* from, const char* to) {
  return CallDos({.ax = 0x5600, .dx = OffsetOf(from), .di = OffsetOf(to)});
}

char CurrentDrive() { return 'A' + Low(CallInterrupt(kDos, {.ax = 0x1900}).ax); }

void SelectDrive(char drive) { CallInterrupt(kDos, {.ax = 0x0E00, .dx = Word(0, drive - 'A')}); }

// DOS leaves out the drive letter and the leading backslash.
DosResult GetCurrentDirectory(DirectoryName& name) {
  return CallDos({.ax = 0x4700, .si = OffsetOf(name.data())});
}

DosResult ChangeDirectory(const char* path) { return CallWithName(0x3B00, path); }

}  // namespace platform
