/*
 * Tells which display adapter, VESA version and Sound Blaster the machine has.
 */
#pragma once

#include <optional>

#include "diagnostics/sysinfo/probe.h"

namespace diagnostics {

// VideoScreen indexes its names by this order and tests for classes above kEga, so a new value
// needs care.
enum class VideoAdapterClass : uint8_t { kUnknown, kMda, kHercules, kCga, kEga, kMcga, kVga, kXga };

struct VesaInfo {
  Version version;
  int kilobytes;  // reported from version 1.1 on
};

VideoAdapterClass GetVideoAdapterClass();
bool GetDisplayMonoFlag();
std::optional<VesaInfo> GetVesaInfo();
bool IsSoundBlasterPresent();

}  // namespace diagnostics
