// run_suite DATA_FOLDER PROGRAM: runs a program of the suite in DOSBox, in a window where a
// display answers and in the terminal where none does.
#include <cstdlib>
#include <deque>
#include <iostream>

#include "emulator/dosbox.h"
#include "emulator/terminal.h"

namespace emulator {
namespace {

void RunInTerminal(const Machine& machine) {
  constexpr std::chrono::milliseconds kFrameTime(25);
  Terminal terminal;
  HiddenDosBox dosbox(machine);

  // One key to a frame, or pasted text would overrun the PC's keyboard buffer.
  std::deque<KeyCode> typed;
  while (!IsAskedToEnd() && dosbox.IsRunning()) {
    for (const KeyCode key : Terminal::ReadKeys(kFrameTime)) typed.push_back(key);
    const Image image = dosbox.Capture();
    if (image.width == 0) continue;
    terminal.Show(dosbox.Read(image));
    if (typed.empty()) continue;
    dosbox.Press(typed.front());
    typed.pop_front();
  }
  if (!IsAskedToEnd()) dosbox.ExpectCleanEnd();
}

}  // namespace
}  // namespace emulator

int main(int argc, char** argv) try {
  if (argc != 3) throw std::invalid_argument("usage: run_suite DATA_FOLDER PROGRAM");
  emulator::Machine machine = {.data_folder = argv[1], .commands = {"printer", argv[2]}};
  const bool has_display = emulator::DoesUsersDisplayAnswer();
  emulator::CatchEndingSignals();
  if (has_display) {
    machine.settings = {{"render.scaler", "normal2x"}};
    emulator::RunInWindow(machine);
  } else {
    emulator::RunInTerminal(machine);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "run: " << error.what() << '\n';
  return EXIT_FAILURE;
}
