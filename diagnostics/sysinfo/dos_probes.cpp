/*
 * Asks DOS and the multiplex interrupt which DOS is running and which of its extensions are
 * resident. Most probes for extensions compare AL with 0xFF, and those with another convention
 * have a body of their own. Each install check carries the lowest DOS version at which it may be
 * issued.
 */
#include "diagnostics/sysinfo/dos_probes.h"

namespace diagnostics {
namespace {

// Version zero, below which no version lies, so the check is made under any DOS.
constexpr Version kAnyDos = {};

// What the multiplex interrupt answers to an install check; all zero if it may not be asked.
Registers AskMultiplex(uint16_t function, Version since) {
  // The zeros make AL 0, which the callers read as not installed.
  if (GetDosVersion() < since) return {};
  return CallIfHooked(kMultiplex, {.ax = function}).value_or(Registers{});
}

bool AnswersInstalled(uint16_t function, Version since) {
  return Low(AskMultiplex(function, since).ax) == 0xFF;
}

std::optional<Registers> AskDrDos() { return TryService(kDos, {.ax = 0x4452}); }

}  // namespace

int GetDosOemNumber() { return High(CallInterrupt(kDos, {.ax = 0x3000}).bx); }

int GetDrDosCode() {
  const uint16_t answer = AskDrDos().value_or(Registers{}).ax;
  // An AH of 0x14 gives 1 whatever AL holds; an AH of 0x10 gives AL, so 0x1067 becomes 0x67.
  // Anything else, a refused call included, gives 0.
  return High(answer) == 0x14 ? 1 : High(answer) == 0x10 ? Low(answer) : 0;
}

std::optional<Version> Get4DosVersion() {
  const Registers out = AskMultiplex(0xD44D, kAnyDos);
  if (out.ax != 0x44DD) return std::nullopt;
  return Version{.major = Low(out.bx), .minor = High(out.bx)};
}

bool IsDosInHma() {
  // From version 5 on, DOS reports this itself, in bit 0x10 of DH. Below that, only a DOS that
  // answers the DR-DOS call goes on to the look into its internal list.
  if (GetDosVersion().major >= 5) return (High(CallInterrupt(kDos, {.ax = 0x3306}).dx) & 0x10) != 0;
  if (!AskDrDos()) return false;
  const Registers list_of_lists = CallInterrupt(kDos, {.ax = 0x5200});
  return Peek<uint16_t>(Far(list_of_lists.es, list_of_lists.bx + 0x14)) == 0xFFFF;
}

bool IsAnsiSysInstalled() { return AnswersInstalled(0x1A00, {4, 0}); }
bool IsAppendInstalled() { return AnswersInstalled(0xB700, kAnyDos); }
bool IsAssignInstalled() { return AnswersInstalled(0x0600, {3, 0}); }
bool IsDisplaySysInstalled() { return AnswersInstalled(0xAD00, {3, 3}); }
bool IsDriverSysInstalled() { return AnswersInstalled(0x0800, {3, 3}); }
bool IsGraftablInstalled() { return AnswersInstalled(0xB000, {3, 3}); }
bool IsKeybInstalled() { return AnswersInstalled(0xAD80, {3, 3}); }
bool IsNlsfuncInstalled() { return AnswersInstalled(0x1400, {3, 3}); }
bool IsPrintInstalled() { return AnswersInstalled(0x0100, {3, 0}); }
bool IsShareInstalled() { return AnswersInstalled(0x1000, {3, 0}); }
bool IsXms2EmsInstalled() { return AnswersInstalled(0x1B00, {4, 0}); }

bool IsDoskeyInstalled() { return Low(AskMultiplex(0x4800, {5, 0}).ax) != 0; }

bool IsEgaSysInstalled() {
  const Registers out = AskMultiplex(0xBC00, kAnyDos);
  // AL alone is not enough here: BX must also hold the expected signature.
  return Low(out.ax) == 0xFF && out.bx == 0x5456;
}

// It gave up its first multiplex number to the CD-ROM extension.
bool IsGraphicsInstalled() {
  return AskMultiplex(0x1500, {4, 0}).ax == 0xFFFF || AskMultiplex(0xAC00, {4, 0}).ax == 0xFFFF;
}

bool IsShellbInstalled() {
  // The version test comes first, so no other major version is sent this function.
  return GetDosVersion().major == 4 && Low(AskMultiplex(0x1900, kAnyDos).ax) != 0;
}

}  // namespace diagnostics
