#pragma once

#include <optional>

#include "diagnostics/sysinfo/probe.h"

namespace diagnostics {

int GetDosOemNumber();

// 0 under any other DOS, 1 for the multi-user family, else DR-DOS's own version code.
int GetDrDosCode();

std::optional<Version> Get4DosVersion();
bool IsDosInHma();

bool IsAnsiSysInstalled();
bool IsAppendInstalled();
bool IsAssignInstalled();
bool IsDisplaySysInstalled();
bool IsDoskeyInstalled();
bool IsDriverSysInstalled();
bool IsEgaSysInstalled();
bool IsGraftablInstalled();
bool IsGraphicsInstalled();
bool IsKeybInstalled();
bool IsNlsfuncInstalled();
bool IsPrintInstalled();
bool IsShareInstalled();
bool IsShellbInstalled();
bool IsXms2EmsInstalled();

}  // namespace diagnostics
