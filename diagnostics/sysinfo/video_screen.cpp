/*
 * Draws the video information screen: the frame and labels first, then the values found by the
 * probes, beside their labels. The adapter class steers the rest, since it decides whether the
 * display type is shown and whether VESA is asked about.
 */
#include <array>

#include "diagnostics/sysinfo/info_screen.h"
#include "diagnostics/sysinfo/screens.h"
#include "diagnostics/sysinfo/video_probes.h"

namespace diagnostics {
namespace {

// The values go to fixed rows 10, 11 and 14 to 16 at column 42, so moving a line here means moving
// its PrintValue too.
constexpr std::string_view kLabels = R"(
                                     Video



               Video Adapter Type     :
               Display Type           :


               VESA Support Installed :
               VESA Version           :
               Video Memory           :
)";

// By VideoAdapterClass.
constexpr std::array kAdapterNames = {
    "",
    "MDA - Monochrome Display Adapter",
    "HGA - Hercules Graphics Adapter",
    "CGA - Color Graphics Adapter",
    "EGA - Enhanced Graphics Adapter",
    "MCGA - Multi-Color Graphics Array",
    "VGA - Video Graphics Array",
    "XGA - Extended Graphics Adapter",
};

void ShowVesa(const VesaInfo& vesa) {
  PrintValue({15, 42}, Join(Digits(vesa.version.major), '.', Digits(vesa.version.minor)));
  // An older version does not report its memory, so that row stays blank.
  if (vesa.version >= Version{1, 1}) PrintKilobytes({16, 42}, vesa.kilobytes);
}

}  // namespace

void VideoScreen() {
  DrawInfoScreenFrame(kInfoPanelTexts, kLabels);

  const VideoAdapterClass adapter = GetVideoAdapterClass();
  PrintValue({10, 42}, kAdapterNames[static_cast<int>(adapter)]);
  // True for MCGA, VGA and XGA; for the others the display type stays blank.
  if (adapter > VideoAdapterClass::kEga) {
    PrintValue({11, 42}, GetDisplayMonoFlag() ? "Monochrome" : "Color");
  }

  // Another adapter gets "no" without the BIOS being called.
  const auto vesa = adapter == VideoAdapterClass::kVga ? GetVesaInfo() : std::nullopt;
  PrintYesOrNo({14, 42}, vesa.has_value());
  if (vesa) ShowVesa(*vesa);

  if (IsSoundBlasterPresent()) PrintAt({18, 31}, "SoundBlaster installed");
  CloseInfoScreen();
}

}  // namespace diagnostics
