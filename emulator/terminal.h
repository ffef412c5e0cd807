// The user's terminal as the guest's screen and keyboard.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "common/key_code.h"
#include "emulator/screen.h"

namespace emulator {

struct TerminalInput {
  std::vector<KeyCode> keys;
  bool has_foreign_character = false;  // one that cannot be typed on the PC
};

// What a terminal sends, as keys of the PC. Sequences that are none are dropped.
TerminalInput DecodeTerminalInput(std::string_view bytes);

// Takes the terminal over, and gives it back as it was, also if a signal ends us.
class Terminal {
 public:
  Terminal();
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Rings the bell for a foreign character. A hang-up, or Ctrl+backslash, asks us to end.
  static std::vector<KeyCode> ReadKeys(std::chrono::milliseconds patience);

  // Sends only the cells that have changed.
  void Show(const TextScreen& screen);

 private:
  std::string ColorCode(int layer, Rgb color) const;

  bool has_true_color_;
  TextScreen shown_;
};

}  // namespace emulator
