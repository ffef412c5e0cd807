// A PC with the suite on it. Its drives: C: for the data, D: for the suite, E: for what the
// guest programs tell the host, and G: for those programs. D: and G: are on the PATH.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "emulator/hidden_display.h"
#include "emulator/host.h"
#include "emulator/keys.h"
#include "emulator/screen_reader.h"

namespace emulator {

// DOSBox's settings by "section.name".
using Settings = std::map<std::string, std::string>;

struct Machine {
  Path data_folder;

  // Run one after the other at C:\, and then DOSBox ends.
  std::vector<std::string> commands;

  // Without any this is the reference PC: a VGA, and 3000 instructions a millisecond.
  Settings settings = {};

  // Where the speaker is recorded, as 16-bit stereo at 44100 Hz.
  Path sound_file = {};
};

// In a window of the user's own display, with sound, until it ends or we are asked to.
// Throws if DOSBox fails.
void RunInWindow(const Machine& machine);

// DOSBox on a hidden display.
class HiddenDosBox {
 public:
  explicit HiddenDosBox(const Machine& machine);

  bool IsRunning() { return dosbox_.IsRunning(); }
  void Press(KeyCode key) const { display_.Press(ChordOf(key)); }
  Image Capture() const { return display_.Capture(); }
  TextScreen Read(const Image& image) const { return reader_.Read(image); }
  TextScreen ReadScreen() const { return Read(Capture()); }

  // Waits for the end, and throws if DOSBox has failed.
  void ExpectCleanEnd();

  // A file of drive E:.
  std::string ReadReport(const std::string& name) const;
  std::string Log() const;

 private:
  TemporaryFolder folder_;
  ScreenReader reader_;
  HiddenDisplay display_;
  Process dosbox_;
};

}  // namespace emulator
