// The `InfoScreenFrame`, and what else the six screens share.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/console.h"
#include "diagnostics/panels.h"
#include "diagnostics/sysinfo/probe.h"

namespace diagnostics {

constexpr TextColor kInfoLabelColor{14, 1};
constexpr TextColor kInfoValueColor{15, 1};
constexpr TextColor kInfoFlagColor{12, 1};

constexpr PanelTexts kInfoPanelTexts = {
    " Version 1.2          Kestrel Amber Networks Diagnostics           TN Edition ",
    kOpeningHours,
    "                        Press any key for the main menu...                    ",
};

// Draws the panels, limits the text window to the work area, and starts the first page.
void DrawInfoScreenFrame(const PanelTexts& texts, std::string_view labels);

// Clears the work area and prints `labels`, a paragraph that opens with the heading on row 6.
void StartInfoPage(std::string_view labels);

// Waits for a key, and restores the usual text window.
void CloseInfoScreen();

void PrintValue(ScreenPosition where, std::string_view value);
void PrintFlag(ScreenPosition where, std::string_view state);
void PrintYesOrNo(ScreenPosition where, bool yes);
void PrintKilobytes(ScreenPosition where, int kilobytes);
void PrintVersion(ScreenPosition where, Version version);

ShortText VersionText(Version version);

struct CodeName {
  uint16_t code;
  const char* name;
};

const char* NameOf(int code, std::span<const CodeName> table, const char* otherwise = "");

}  // namespace diagnostics
