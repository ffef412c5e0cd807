#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "emulator/dosbox.h"

namespace emulator {

// What a child of the program finds, when the census is its command interpreter.
struct Census {
  int held_bytes;
  std::string vectors;
  int stack_bytes_used;  // the most so far
};

// Works a program in DOSBox for a test, a benchmark or a screenshot. It never sleeps and hopes:
// it waits for what it expects, and throws, with the screen, when the time is up.
class Operator : public HiddenDosBox {
 public:
  static constexpr const char* kInstallCensus = "set COMSPEC=G:\\CENSUS.COM";

  explicit Operator(Machine machine);

  // Presses each key when the program has done with the one before, as `ParseKeys` reads them.
  // Returns the milliseconds, in the guest's time, that it took over the last one. A program
  // that has made a sound has changed the timer, and then that figure is void.
  double Type(std::string_view script);

  TextScreen WaitFor(std::string_view text);
  TextScreen WaitFor(const std::function<bool(const TextScreen&)>& condition);
  Image WaitForImage(const std::function<bool(const Image&)>& condition);
  void WaitForEnd();

  // `parent` is the file name of the program that ran the census.
  Census ReadCensus(const std::string& parent) const;

 private:
  void Await(const std::string& what, const std::function<bool()>& condition);
};

}  // namespace emulator
