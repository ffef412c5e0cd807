#include "common/files.h"

#include <utility>

#include "common/errors.h"
#include "common/text.h"

namespace {

using platform::DosError;
using platform::DosResult;

constexpr int kNoFile = -1;
int open_handle = kNoFile;

using Path = FixedText<84>;

char home_drive;
platform::DirectoryName home_directory;
bool is_home_directory_known;

// If the drive did not answer at the start, its current directory has to do.
Path HomePath() {
  if (!is_home_directory_known) return Join<Path>(home_drive, ':');
  return Join<Path>(home_drive, ":\\", std::string_view(home_directory.data()));
}

Path PathOf(const char* name) {
  Path path = HomePath();
  if (is_home_directory_known && home_directory[0] != '\0') path += '\\';
  return path += name;
}

ErrorNumber NumberOf(DosError error) {
  switch (error) {
    case DosError::kFileNotFound: return ErrorNumber::kFileNotFound;
    case DosError::kPathNotFound: return ErrorNumber::kPathNotFound;
    case DosError::kTooManyFiles: return ErrorNumber::kTooManyFiles;
    case DosError::kAccessDenied: return ErrorNumber::kPathFileAccessError;
    case DosError::kInvalidHandle: return ErrorNumber::kBadFileNameOrNumber;
    case DosError::kNoMemory: return ErrorNumber::kOutOfMemory;
    case DosError::kInvalidDrive:
    case DosError::kUnknownUnit: return ErrorNumber::kDeviceUnavailable;
    case DosError::kWriteProtected:
    case DosError::kSharingViolation:
    case DosError::kLockViolation: return ErrorNumber::kPermissionDenied;
    case DosError::kDriveNotReady: return ErrorNumber::kDiskNotReady;
    case DosError::kDeviceNotReady: return ErrorNumber::kDeviceTimeout;
    case DosError::kUnknownMedia: return ErrorNumber::kDiskMediaError;
    case DosError::kOutOfPaper: return ErrorNumber::kOutOfPaper;
    case DosError::kWriteFault: return ErrorNumber::kDeviceFault;
    default: return ErrorNumber::kDeviceIoError;
  }
}

int32_t Check(DosResult result) {
  if (result.error != DosError::kNone) Raise(NumberOf(result.error));
  return result.value;
}

// False if there is no such file; any other failure is raised.
bool Found(DosResult result) {
  if (result.error == DosError::kFileNotFound) return false;
  Check(result);
  return true;
}

bool OpenIfPresent(const char* name, Access access) {
  const DosResult result = platform::Open(PathOf(name).c_str(), access);
  if (!Found(result)) return false;
  open_handle = result.value;
  return true;
}

void CreateFile(const char* name) { open_handle = Check(platform::Create(PathOf(name).c_str())); }

DosResult Delete(const char* name) { return platform::Delete(PathOf(name).c_str()); }

void Rename(const char* from, const char* to) {
  Check(platform::Rename(PathOf(from).c_str(), PathOf(to).c_str()));
}

// Through a new handle, since the old one does not outlast a close that has failed.
void CutBack(const char* name, int32_t length) {
  if (!OpenIfPresent(name, Access::kReadWrite)) return;
  if (FileLength() > length) {
    SeekFile(length);
    Check(platform::Write(open_handle, {}));
  }
  CloseFile();
}

// DOS cannot rename one file over another. So a save writes a draft, sets the old file aside,
// gives the draft its name and deletes the old one; only between the two renames is the name
// vacant, and then the old content lies whole under its other name.
constexpr std::string_view kDraftExtension = ".$NW";
constexpr std::string_view kSetAsideExtension = ".$OL";

ShortText WithExtension(std::string_view name, std::string_view extension) {
  return Join(First(name, name.find('.')), extension);
}

// Undoes a save that stopped between its two renames.
bool OpenSavedIfPresent(const char* name, Access access) {
  if (OpenIfPresent(name, access)) return true;
  const ShortText set_aside = WithExtension(name, kSetAsideExtension);
  if (!FileExists(set_aside.c_str())) return false;
  Rename(set_aside.c_str(), name);
  return OpenIfPresent(name, access);
}

}  // namespace

void AdoptDirectory() {
  home_drive = platform::CurrentDrive();
  is_home_directory_known = platform::GetCurrentDirectory(home_directory).error == DosError::kNone;
}

void ReturnHome() {
  platform::SelectDrive(home_drive);
  if (is_home_directory_known) Check(platform::ChangeDirectory(HomePath().c_str()));
}

void OpenOrCreateFile(const char* name, Access access) {
  if (!OpenIfPresent(name, access)) CreateFile(name);
}

void CloseFile() {
  if (open_handle != kNoFile) Check(platform::Close(open_handle));
  open_handle = kNoFile;
}

void AbandonFile() {
  if (open_handle != kNoFile) platform::Close(std::exchange(open_handle, kNoFile));
}

int32_t FileLength() { return Check(platform::SeekEnd(open_handle)); }

void SeekFile(int32_t position) { Check(platform::Seek(open_handle, position)); }

int ReadFile(std::span<char> into) { return Check(platform::Read(open_handle, into)); }

void WriteFile(std::string_view bytes) {
  if (bytes.empty()) return;
  if (Check(platform::Write(open_handle, bytes)) < std::ssize(bytes)) Raise(ErrorNumber::kDiskFull);
}

void WriteAndCloseFile(const char* name, int32_t position, std::string_view bytes) {
  const int32_t old_length = FileLength();
  const ErrorNumber error = ErrorTrap([&] {
    SeekFile(position);
    WriteFile(bytes);
    CloseFile();
  });
  if (!Failed(error)) return;
  ErrorTrap([&] { CutBack(name, old_length); });
  Raise(error);
}

bool FileExists(const char* name) {
  const bool exists = OpenIfPresent(name, Access::kRead);
  if (exists) CloseFile();
  return exists;
}

void CreateEmptyFile(const char* name) {
  CreateFile(name);
  CloseFile();
}

void SaveFile(const char* name, FunctionRef<void()> write) {
  const ShortText draft = WithExtension(name, kDraftExtension);
  const ShortText set_aside = WithExtension(name, kSetAsideExtension);

  // Opened for writing, because renaming would get round a read-only attribute.
  const bool replaces = OpenSavedIfPresent(name, Access::kReadWrite);
  if (replaces) CloseFile();

  const ErrorNumber error = ErrorTrap([&] {
    CreateFile(draft.c_str());
    write();
    CloseFile();
    if (replaces) {
      Found(Delete(set_aside.c_str()));
      Rename(name, set_aside.c_str());
    }
    Rename(draft.c_str(), name);
  });
  if (Failed(error)) {
    Delete(draft.c_str());
    ErrorTrap([&] {
      if (OpenSavedIfPresent(name, Access::kRead)) CloseFile();
    });
    Raise(error);
  }
  if (replaces) Check(Delete(set_aside.c_str()));
}

void OpenSavedFile(const char* name) {
  if (!OpenSavedIfPresent(name, Access::kRead)) Raise(ErrorNumber::kFileNotFound);
}
