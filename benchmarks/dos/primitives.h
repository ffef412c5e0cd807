// The keys of PRIMITIV.EXE.
#pragma once

namespace primitives {

constexpr const char* kGreeting = "Ready to be timed";

enum Key : char {
  kMode320x200 = '3',
  kMode640x480 = '6',
  kFillScreen = 'f',
  kStoreBareScreen = 's',
  kDrawLines = 'l',
  kReadBareFile = 'r',
  kCalculate = 'c',
};

// DrawLines draws one line for each 640 pixels, so this must stay a multiple of 640 to remain
// true.
constexpr int kLinePixels = 60 * 640;
constexpr int kFloatOperations = 4000;

}  // namespace primitives
