/*
 * Draws the common frame of the information screens and prints values into it, each kind in a
 * fixed colour. A screen draws its frame first, prints values at absolute positions among the
 * labels, and closes last, which waits for a key and gives back the usual text window.
 */
#include "diagnostics/sysinfo/info_screen.h"

#include "common/framed_page.h"
#include "common/keyboard.h"

namespace diagnostics {

void DrawInfoScreenFrame(const PanelTexts& texts, std::string_view labels) {
  DrawPanels(texts, kInfoLabelColor);
  // The window must be limited before the page starts, so that ClearWindow wipes the work area and
  // leaves the panels standing.
  SetTextWindow(kWorkAreaTop, kWorkAreaBottom);
  StartInfoPage(labels);
}

void StartInfoPage(std::string_view labels) {
  SetColor(kInfoLabelColor);
  ClearWindow();
  PrintParagraph(6, labels);
}

void CloseInfoScreen() {
  ReadKey();
  SetUsualTextWindow();
}

void PrintValue(ScreenPosition where, std::string_view value) {
  PrintAt(where, kInfoValueColor, value);
}

void PrintFlag(ScreenPosition where, std::string_view state) {
  PrintAt(where, kInfoFlagColor, state);
}

void PrintYesOrNo(ScreenPosition where, bool yes) { PrintFlag(where, yes ? "yes" : "no"); }

void PrintKilobytes(ScreenPosition where, int kilobytes) {
  // The suffix joins the digits before printing, so 640 comes out as "640K" in a single colour.
  PrintValue(where, Digits(kilobytes) += 'K');
}

void PrintVersion(ScreenPosition where, Version version) {
  PrintValue(where, VersionText(version));
}

ShortText VersionText(Version version) {
  return Join(Digits(version.major), '.', TwoDigits(version.minor));
}

// The first entry with the code wins. `otherwise` may be null, which lets ShowMemoryManager tell
// an unknown code from a named one.
const char* NameOf(int code, std::span<const CodeName> table, const char* otherwise) {
  for (const CodeName& entry : table) {
    if (entry.code == code) return entry.name;
  }
  return otherwise;
}

}  // namespace diagnostics
