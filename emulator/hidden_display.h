#pragma once

#include <optional>
#include <string>

#include "emulator/host.h"
#include "emulator/screen.h"

struct _XDisplay;

namespace emulator {

// The X keysym of the main key, and of the modifier that it needs besides Shift; 0 for none.
struct Chord {
  unsigned keysym;
  unsigned modifier;
};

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

  void Press(Chord chord) const;

 private:
  Path authority_;
  std::optional<Process> server_;
  std::string name_;
  _XDisplay* display_ = nullptr;
};

}  // namespace emulator
