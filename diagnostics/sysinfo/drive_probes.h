// A drive is given by its letter.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace diagnostics {

struct DiskSpace {
  uint64_t free_bytes;
  uint64_t total_bytes;
};

struct DiskGeometry {
  int heads;
  int cylinders;
  int sectors_per_track;
};

// The BIOS drive types of A: and B:; 0 for none, and for both if the BIOS will not say.
std::array<int, 2> GetFloppyTypes();

int GetLogicalDriveCount();
bool IsCdRomDrive(char drive);
std::optional<bool> IsRemovableDrive(char drive);
bool IsRemoteDrive(char drive);
std::optional<DiskSpace> GetDiskFreeSpace(char drive);
std::optional<DiskGeometry> GetDiskGeometry(char drive);

}  // namespace diagnostics
