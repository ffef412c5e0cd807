// take_screenshots FOLDER: makes the README's pictures from the real executables.
#include <iostream>

#include "emulator/operator.h"
#include "emulator/png.h"
#include "tests/programs.h"

// The try covers the whole body, so a wrong call, a failed start or a failed wait ends in one
// message and a failure status.
int main(int argc, char** argv) try {
  using namespace test::main_menu;
  if (argc != 2) throw std::invalid_argument("usage: take_screenshots FOLDER");
  const emulator::Path folder = argv[1];
  const emulator::TemporaryFolder data;
  emulator::Operator pc({data.path(), {"diagnost"}});
  // Waits for a text of the expected screen before capturing, since the keys may not have taken
  // effect yet. All pictures share one running program, so each string of keys starts from the
  // screen the last one left.
  const auto take = [&](const std::string& keys, std::string_view text, const char* name) {
    pc.Type(keys);
    pc.WaitFor(text);
    emulator::WritePng(folder / name, pc.Capture());
  };

  take("", kTitle, "main_menu.png");
  take(kComputer, "Mhz", "computer.png");
  take(" " + kCalculator +
           "{Enter}189{Enter}{Down}{Enter}120{Enter}{Down 2}{Enter}64.5{Enter}"
           "{Up 4}{Enter}45{Enter}{Tab}",
       "45.00", "calculator.png");
  // Enters a record without taking a picture, so that the edit screen below has one to show.
  pc.Type("{Esc}" + kDatabase + test::book_menu::kEnter +
          "Ada Byrne{Enter}03-07-1995{Enter}12 Mill Lane{Enter}Fresno{Enter}CA{Enter}93701{Enter}"
          "555-0112{Enter 3}486 tower will not boot.{Enter}CMOS battery replaced.{Enter 17}");
  take(test::book_menu::kEdit + "{Enter}", "Ada Byrne", "recbook.png");
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
