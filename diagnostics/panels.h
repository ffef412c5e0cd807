// The frame of the main menu and the information screens: two raised grey panels, and the work
// area between them.
#pragma once

#include <string_view>

#include "common/console.h"

namespace diagnostics {

constexpr int kWorkAreaTop = 5;
constexpr int kWorkAreaBottom = 21;

constexpr std::string_view kOpeningHours =
    "                  Call 555-0147 7 Days a Week, 8 AM to 10 PM                  ";

// Each is as wide as the inside of a panel.
struct PanelTexts {
  std::string_view title;
  std::string_view subtitle;
  std::string_view prompt;
};

// Replaces the whole screen.
void DrawPanels(const PanelTexts& texts, TextColor work_area);

}  // namespace diagnostics
