/*
 * Keeps a DOS disk in memory and makes its calls fail on demand. The platform functions at the end
 * turn a program's path into the key used by the map of files, then forward to the disk of the
 * current PC. Every file operation passes through Refuse before it changes anything, so faults are
 * timed by counting calls. An open handle holds a name and a position but reads the shared
 * content, so handles on the same file see each other's writes.
 */
#include "tests/fake_pc/fake_disk.h"

#include <algorithm>

#include "common/text.h"
#include "tests/fake_pc/fake_pc.h"

namespace fake {

// Restarts the count, so a fault with at_call 1 meets the very next call.
void FakeDisk::SetFault(std::optional<DiskFault> fault) {
  fault_ = fault;
  calls_ = 0;
  has_fault_struck_ = false;
}

// Relies on Refuse having counted the current call. With at_call 3, a lasting fault strikes calls
// 3, 4, 5 and so on, a passing one only call 3. Callers test their own condition first, so that
// HasFaultStruck stays false if the fault made no difference.
bool FakeDisk::Strikes(DiskFault::Kind kind) {
  if (!fault_ || fault_->kind != kind) return false;
  const bool strikes = fault_->lasts ? calls_ >= fault_->at_call : calls_ == fault_->at_call;
  has_fault_struck_ |= strikes;
  return strikes;
}

// A power cut is thrown before the call does its work, so the disk stays as the earlier calls left
// it.
std::optional<DosResult> FakeDisk::Refuse() {
  ++calls_;
  if (Strikes(DiskFault::Kind::kPowerCut)) throw PowerCut{};
  if (Strikes(DiskFault::Kind::kRefusal)) return DosResult{.error = fault_->refusal};
  return std::nullopt;
}

DosResult FakeDisk::NewHandle(const std::string& name, bool is_writable) {
  // DOS gives 0 to 4 to the standard devices. The lowest free number is taken, so closed handles
  // come round again.
  int handle = 5;
  while (handles_.contains(handle)) ++handle;
  // Only a writable handle needs the old content, which Close puts back for a lost buffer.
  handles_[handle] = {name, is_writable, is_writable ? files[name] : ""};
  return {.value = handle};
}

DosResult FakeDisk::Open(const std::string& name, platform::Access access) {
  if (const auto refusal = Refuse()) return *refusal;
  if (!files.contains(name)) return {.error = DosError::kFileNotFound};
  const bool is_writable = access == platform::Access::kReadWrite;
  if (is_writable && read_only.contains(name)) return {.error = DosError::kAccessDenied};
  return NewHandle(name, is_writable);
}

DosResult FakeDisk::Create(const std::string& name) {
  if (const auto refusal = Refuse()) return *refusal;
  // An existing file can still be created anew on a full disk; only a new name needs room.
  if (read_only.contains(name) || (!files.contains(name) && Strikes(DiskFault::Kind::kFull))) {
    return {.error = DosError::kAccessDenied};
  }
  files[name].clear();
  on_change(name);
  return NewHandle(name, true);
}

DosResult FakeDisk::Close(int handle) {
  if (const auto refusal = Refuse()) return *refusal;
  if (!handles_.contains(handle)) return {.error = DosError::kInvalidHandle};
  // The handle is gone even if the close then reports an error.
  OpenFile file = handles_.extract(handle).mapped();
  const bool was_written = file.is_writable && files[file.name] != file.content_when_opened;
  if (!was_written || !Strikes(DiskFault::Kind::kLostBuffer)) return {};
  // The old bytes get the new length: "ABC" overwritten with "XYZ12" ends up as "ABC" and two zero
  // bytes.
  file.content_when_opened.resize(files[file.name].size());
  files[file.name] = file.content_when_opened;
  return {.error = fault_->refusal};
}

DosResult FakeDisk::Read(int handle, std::span<char> into) {
  if (const auto refusal = Refuse()) return *refusal;
  // An unknown handle throws here, whereas Close reports it as a DOS error.
  OpenFile& file = handles_.at(handle);
  const size_t count = After(files[file.name], file.position).copy(into.data(), into.size());
  file.position += count;
  return {.value = static_cast<int32_t>(count)};
}

DosResult FakeDisk::Write(int handle, std::string_view bytes) {
  if (const auto refusal = Refuse()) return *refusal;
  OpenFile& file = handles_.at(handle);
  if (!file.is_writable) return {.error = DosError::kAccessDenied};
  std::string& content = files[file.name];
  // Writing no bytes sets the file's length to the position, as DOS does.
  if (bytes.empty()) content.resize(file.position);
  if (file.position + bytes.size() > content.size() && Strikes(DiskFault::Kind::kFull)) {
    // A full disk takes the smaller half and reports no error, only a short count: of 5 bytes 2
    // are written, of 1 byte none.
    bytes.remove_suffix((bytes.size() + 1) / 2);
  }
  // Growing first keeps the replacement in range, and fills a gap left by seeking past the end
  // with zeros.
  content.resize(std::max(content.size(), file.position + bytes.size()));
  content.replace(file.position, bytes.size(), bytes);
  file.position += bytes.size();
  on_change(file.name);
  return {.value = static_cast<int32_t>(bytes.size())};
}

DosResult FakeDisk::Seek(int handle, std::optional<int32_t> position) {
  if (const auto refusal = Refuse()) return *refusal;
  OpenFile& file = handles_.at(handle);
  file.position = position.value_or(files[file.name].size());
  return {.value = static_cast<int32_t>(file.position)};
}

DosResult FakeDisk::Delete(const std::string& name) {
  if (const auto refusal = Refuse()) return *refusal;
  if (read_only.contains(name)) return {.error = DosError::kAccessDenied};
  if (files.erase(name) == 0) return {.error = DosError::kFileNotFound};
  on_change(name);
  return {};
}

DosResult FakeDisk::Rename(const std::string& from, const std::string& to) {
  if (const auto refusal = Refuse()) return *refusal;
  if (!files.contains(from)) return {.error = DosError::kFileNotFound};
  if (files.contains(to)) return {.error = DosError::kAccessDenied};
  // Only the new name is reported to on_change.
  files[to] = files.extract(from).mapped();
  on_change(to);
  return {};
}

}  // namespace fake

namespace platform {
namespace {

fake::FakeDisk& Disk() { return fake::Pc().disk; }

// In C:\SHOP, "stock.dat" becomes "C:\SHOP\STOCK.DAT" and then loses the home folder again,
// leaving "STOCK.DAT". A path elsewhere, such as "A:\STOCK.DAT", stays whole.
std::string DosName(const char* name) {
  std::string path = ToCapitals(name).c_str();
  if (path[1] != ':')
    path = Disk().drive + (":\\" + Disk().directories[Disk().drive] + '\\' + path);
  const size_t last = path.rfind('\\');
  return path.substr(0, last) == fake::FakeDisk::kHome ? path.substr(last + 1) : path;
}

}  // namespace

DosResult Open(const char* name, Access access) { return Disk().Open(DosName(name), access); }
DosResult Create(const char* name) { return Disk().Create(DosName(name)); }
DosResult Close(int handle) { return Disk().Close(handle); }
DosResult Read(int handle, std::span<char> into) { return Disk().Read(handle, into); }
DosResult Write(int handle, std::string_view bytes) { return Disk().Write(handle, bytes); }
DosResult Seek(int handle, int32_t position) { return Disk().Seek(handle, position); }
DosResult SeekEnd(int handle) { return Disk().Seek(handle, std::nullopt); }
DosResult Delete(const char* name) { return Disk().Delete(DosName(name)); }
DosResult Rename(const char* from, const char* to) {
  return Disk().Rename(DosName(from), DosName(to));
}

char CurrentDrive() { return Disk().drive; }
void SelectDrive(char drive) { Disk().drive = drive; }

DosResult GetCurrentDirectory(DirectoryName& name) {
  // The copy stops one short of the array, and the count it returns is where the terminator goes.
  name[Disk().directories[Disk().drive].copy(name.data(), name.size() - 1)] = '\0';
  return {};
}

DosResult ChangeDirectory(const char* path) {
  // Needs a full path: the letter picks the drive, and the first three characters, such as "C:\",
  // are not stored. The current drive stays the same.
  Disk().directories[path[0]] = After(path, 3);
  return {};
}

}  // namespace platform
