#pragma once

#include <optional>
#include <string>
#include <vector>

#include "emulator/host.h"
#include "emulator/screen.h"

struct _XDisplay;

namespace emulator {

// X keysyms: the keys to strike in turn, and the modifier, other than Shift, to hold meanwhile.
struct Chord {
  std::vector<unsigned> keysyms;
  unsigned modifier = 0;
};

// True if the server that DISPLAY names lets us in, and soon.
bool DoesUsersDisplayAnswer();

// An X server that has no monitor, and admits only those who can read `folder`.
class HiddenDisplay {
 public:
  explicit HiddenDisplay(const Path& folder);
  ~HiddenDisplay();
  HiddenDisplay(const HiddenDisplay&) = delete;
  HiddenDisplay& operator=(const HiddenDisplay&) = delete;

  // What a program needs to open its window here.
  Environment ClientEnvironment() const;

  // The one window that is open; empty while there is none.
  Image Capture() const;

  void Press(const Chord& chord) const;

 private:
  Path authority_;
  std::optional<Process> server_;
  std::string name_;
  _XDisplay* display_ = nullptr;
};

}  // namespace emulator
