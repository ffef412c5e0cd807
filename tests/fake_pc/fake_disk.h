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
  // kLostBuffer fails a close: the file keeps its new length, but not what was written.
  enum class Kind { kFull, kRefusal, kLostBuffer, kPowerCut };

  Kind kind;
  int at_call = 1;  // counting the calls from when the fault is set
  bool lasts = true;
  DosError refusal = DosError::kDriveNotReady;
};

// Names are kept in capitals, as DOS keeps them, and with their path unless they are in `kHome`.
class FakeDisk {
 public:
  static constexpr std::string_view kHome = "C:\\SHOP";

  char drive = 'C';
  std::map<char, std::string> directories = {{'C', "SHOP"}};  // the current one of each drive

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
    std::string content_when_opened;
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
