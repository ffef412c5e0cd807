// Does one thing for each key, so that the lap timer can time it: what the programs' screens do
// not offer on its own, and the bare operations that mark the machine's limits.
#include "benchmarks/dos/primitives.h"

#include <array>

#include "common/files.h"
#include "common/keyboard.h"
#include "common/program.h"
#include "common/shapes.h"
#include "platform/dos/video_memory.h"
#include "platform/process.h"

namespace primitives {
namespace {

void StoreBareScreen() {
  switch (ScreenMode()) {
    case VideoMode::kGraphics320x200: return platform::FillFar(0xA000, 0, 320 * 200, 0);
    case VideoMode::kGraphics640x480: return platform::FillFar(0xA000, 0, 640 * 480 / 8, 0);
    default: return platform::FillFar(0xB800, 0, 80 * 25 * 2, 0x0720'0720);
  }
}

// From level to nearly diagonal, each 640 pixels long.
void DrawLines() {
  for (int line = 0; line < kLinePixels / 640; ++line) {
    Canvas().Line({0, line * 4}, {639, 479 - line * 4}, line % 16);
  }
}

void ReadBareFile() {
  std::array<char, 8 * 743> block;
  OpenOrCreateFile("gstock.dat", Access::kRead);
  while (ReadFile(block) > 0) {
  }
  CloseFile();
}

void Calculate() {
  volatile float value = 1.15F;
  for (int i = 0; i < kFloatOperations / 4; ++i) value = (value * 1.15F + 0.075F - 0.01F) / 1.17F;
}

void Obey(char key) {
  switch (key) {
    case kMode320x200: return SetScreenMode(VideoMode::kGraphics320x200);
    case kMode640x480: return SetScreenMode(VideoMode::kGraphics640x480);
    case kFillScreen: return Canvas().FilledRectangle({0, 0}, {639, 479}, 1);
    case kStoreBareScreen: return StoreBareScreen();
    case kDrawLines: return DrawLines();
    case kReadBareFile: return ReadBareFile();
    case kCalculate: return Calculate();
    default: return;
  }
}

}  // namespace
}  // namespace primitives

void ProgramMain() {
  BeginProgram("PRIMITIV");
  PrintLine(primitives::kGreeting);
  for (;;) primitives::Obey(CharacterOf(AwaitKey()));
}
