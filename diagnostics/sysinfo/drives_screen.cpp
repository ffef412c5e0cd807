/*
 * Lists the drives one below the other: floppies from the BIOS's drive types, then each letter
 * from C: on by asking what kind of drive it is. DriveList keeps the next free row, and turns to a
 * new page after a key press when the work area is full. Room must be made before a row is
 * printed, since printing does not check for it.
 */
#include <array>

#include "common/keyboard.h"
#include "diagnostics/sysinfo/drive_probes.h"
#include "diagnostics/sysinfo/info_screen.h"
#include "diagnostics/sysinfo/screens.h"

namespace diagnostics {
namespace {

constexpr std::string_view kLabels =
    uR"(
                                     Drives
 Drive     Type                                     Free Space    Total Space
 ─────     ───────────────────────────────────────  ──────────    ───────────
)"_pc;

// By BIOS drive type, from 1; for A: and for B:.
constexpr std::array<std::array<std::string_view, 2>, 5> kFloppyNames = {{
    {u"Floppy Drive, 5¼ 360K DD"_pc, u"Floppy Drive, 5¼ 360K DD"_pc},
    {u"Floppy Drive, 5¼ 1.2M FD"_pc, u"Floppy Drive, 5¼ 1.2M HD"_pc},
    {u"Floppy Drive, 3½ 720K DD"_pc, u"Floppy Drive, 3½ 720K DD"_pc},
    {u"Floppy Drive, 3½ 1.44M FD"_pc, u"Floppy Drive, 3½ 1.44M HD"_pc},
    {u"Floppy Drive, 3½ 2.88M ED"_pc, u"Floppy Drive, 3½ 2.88M ED"_pc},
}};

// Counts in units of 1,024,000 bytes, that is 1000 times 1024, so 512,000,000 bytes are shown as
// 500M.
ShortText MegabytesText(uint64_t bytes) {
  constexpr uint32_t kMegabyte = 1'024'000;
  return Masked("##,###_M", static_cast<float>(RoundedQuotient(bytes, kMegabyte)));
}

class DriveList {
 public:
  void ListFloppies() {
    const std::array<int, 2> types = GetFloppyTypes();
    for (int unit = 0; unit < 2; ++unit) {
      // Skips type 0, no drive, and numbers beyond the table, which has names for 1 to 5.
      if (types[unit] < 1 || types[unit] > std::ssize(kFloppyNames)) continue;
      AddRow(static_cast<char>('A' + unit), kFloppyNames[types[unit] - 1][unit]);
    }
  }

  // The kinds are tried in order, and the first that fits decides the row. The remote test is
  // reached only when DOS will not say whether the drive is removable. A letter that fits no kind
  // gets no row.
  void ListDrive(char drive) {
    MakeRoom(1);
    if (IsCdRomDrive(drive)) return AddRow(drive, "CD-ROM Drive");
    const std::optional<bool> is_removable = IsRemovableDrive(drive);
    if (is_removable) return *is_removable ? AddRow(drive, "Removable") : ListFixedDisk(drive);
    if (IsRemoteDrive(drive)) AddRow(drive, "Remote Drive", GetDiskFreeSpace(drive));
  }

 private:
  static constexpr int kFirstRow = 9;

  void ListFixedDisk(char drive) {
    const std::optional<DiskSpace> space = GetDiskFreeSpace(drive);
    const std::optional<DiskGeometry> geometry = GetDiskGeometry(drive);
    // Keeps the drive and its geometry together on one page: with row_ at 21 the second line would
    // fall on 22, so a new page is started first.
    if (geometry) MakeRoom(2);
    AddRow(drive, "Fixed Disk", space);
    if (!geometry) return;
    PrintAt({row_++, 14}, geometry->heads, "Heads,", geometry->cylinders, "Cylinders,",
            geometry->sectors_per_track, "Sec/Track");
  }

  void AddRow(char drive, std::string_view kind, const std::optional<DiskSpace>& space = {}) {
    PrintValue({row_, 5}, Join(drive, ':'));
    PrintValue({row_, 13}, kind);
    if (space) {
      PrintSize(62, space->free_bytes);
      PrintSize(77, space->total_bytes);
    }
    ++row_;
  }

  // A size too wide for the mask grows to the left, and stays on its row.
  void PrintSize(int last_column, uint64_t bytes) const {
    const ShortText size = MegabytesText(bytes);
    // Aligns on the last column: a text of seven characters that ends in column 62 starts at 62 +
    // 1 - 7 = 56.
    PrintValue({row_, last_column + 1 - size.size()}, size);
  }

  void MakeRoom(int rows) {
    if (row_ + rows - 1 <= kWorkAreaBottom) return;
    // Waits so that the full page can be read before it is replaced.
    ReadKey();
    StartInfoPage(kLabels);
    row_ = kFirstRow;
  }

  int row_ = kFirstRow;
};

}  // namespace

void DrivesScreen() {
  DrawInfoScreenFrame(kInfoPanelTexts, kLabels);
  DriveList list;
  list.ListFloppies();
  // Five letters give 'E'. The limit of 26 stops the list at Z, and a count below 3 leaves the
  // loop nothing to do.
  const char last = 'A' + std::min(GetLogicalDriveCount(), 26) - 1;
  for (char drive = 'C'; drive <= last; ++drive) list.ListDrive(drive);
  CloseInfoScreen();
}

}  // namespace diagnostics
