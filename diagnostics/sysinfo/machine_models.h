/*
 * Names a machine from its model numbers and BIOS date.
 */
#pragma once

#include <string_view>

#include "diagnostics/sysinfo/computer_probes.h"

namespace diagnostics {

// The result is not null, even for an unknown machine.
const char* MachineName(MachineModel machine, std::string_view bios_date);

}  // namespace diagnostics
