/*
 * Paints the frame from top to bottom as one run of text without positions, each part going on
 * where the last one ended. The row counts must therefore add up: a four-row title panel, rows 5
 * to 21 of work area, then the prompt panel.
 */
#include "diagnostics/panels.h"

#include <initializer_list>

#include "common/framed_page.h"

namespace diagnostics {
namespace {

constexpr TextColor kPanelText{0, 7};
constexpr TextColor kLightEdge{15, 7};
constexpr TextColor kDarkEdge{8, 7};

void PrintPanel(std::initializer_list<std::string_view> lines) {
  constexpr Repeat kEdge{u'─'_pc, kPageWidth};
  Print(kLightEdge, u'┌'_pc, kEdge, ' ');
  for (const std::string_view line : lines) {
    Print(kLightEdge, u'│'_pc, kPanelText, line, kDarkEdge, u'│'_pc);
  }
  Print(' ', kEdge, u'┘'_pc);
}

}  // namespace

void DrawPanels(const PanelTexts& texts, TextColor work_area) {
  ScreenReset();
  PrintPanel({texts.title, texts.subtitle});
  Print(work_area, Blanks((kWorkAreaBottom - kWorkAreaTop + 1) * kScreenColumns));
  PrintPanel({texts.prompt});
}

}  // namespace diagnostics
