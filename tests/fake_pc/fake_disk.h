#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/files.h"

namespace fake {

using platform::DosError;
using platform::DosResult;

// Thrown through the program to stop it dead.
struct PowerCut {};

struct DiskFault {
  enum class Kind { kFull, kRefusal, kPowerCut };

  Kind kind;
  int at_call = 1;  // counting the calls from when the fault is set
  bool lasts = true;
  DosError refusal = DosError::kDriveNotReady;
};

// The current directory. Names are kept in capitals, as DOS keeps them.
class FakeDisk {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> read_only;

  // Told of every change, with the name of the file.
  std::function<void(const std::string&)> on_change = [](const std::string&) {};

  void SetFault(std::optional<DiskFault> fault);
  int CallsSinceFaultWasSet() const { return calls_; }
  bool HasFaultStruck() const { return has_fault_struck_; }

  bool HasOpenFiles() const { return !handles_.empty(); }
  void CloseAll() { handles_.clear(); }

  DosResult Open(const std::string& name, platform::Access access);
  DosResult Create(const std::string& name);
  DosResult Close(int handle);
  DosResult Read(int handle, std::span<char> into);
  DosResult Write(int handle, std::string_view bytes);
  DosResult Seek(int handle, std::optional<int32_t> position);
  DosResult Delete(const std::string& name);
  DosResult Rename(const std::string& from, const std::string& to);

 private:
  struct OpenFile {
    std::string name;
    bool is_writable;
    size_t position = 0;
  };

  // Counts a call, and gives the refusal if it meets one.
  std::optional<DosResult> Refuse();
  bool Strikes(DiskFault::Kind kind);
  DosResult NewHandle(const std::string& name, bool is_writable);

  std::map<int, OpenFile> handles_;
  std::optional<DiskFault> fault_;
  int calls_ = 0;
  bool has_fault_struck_ = false;
};

}  // namespace fake
