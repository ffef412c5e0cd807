// Sizes are in kilobytes.
#pragma once

#include <optional>

#include "diagnostics/sysinfo/probe.h"

namespace diagnostics {

struct XmsFreeMemory {
  int total;
  int largest_block;
};

struct XmsVersions {
  Version interface;
  Version driver;
};

struct HmaA20State {
  bool has_hma;
  bool is_a20_enabled;
};

struct EmsPages {
  static constexpr int kPageKilobytes = 16;

  int total;
  int free;
};

struct EmsFrameAndHandles {
  uint16_t frame_segment;
  int handles;
};

int GetConventionalMemory();
int GetFreeConventionalMemory();
int GetCmosExtendedMemory();
int GetBiosExtendedMemory();

bool IsXmsPresent();
std::optional<XmsFreeMemory> GetXmsFreeMemory();
std::optional<XmsVersions> GetXmsVersions();
std::optional<HmaA20State> GetHmaA20State();

bool IsEmsPresent();
std::optional<EmsPages> GetEmsPages();
std::optional<Version> GetEmsVersion();
std::optional<EmsFrameAndHandles> GetEmsFrameAndHandles();

// Nothing where there is no DPMI host, or no VCPI server.
std::optional<Version> GetDpmiVersion();
std::optional<Version> GetVcpiVersion();

// The product number that the 386 memory manager reports through the Virtual DMA Services.
std::optional<uint16_t> GetMemoryManagerCode();

}  // namespace diagnostics
