// LPT1. Its faults are raised as "Device timeout", "Device fault" and "Out of paper".
#pragma once

#include <climits>
#include <string_view>

class Printer {
 public:
  // A line longer than `width` goes on in the next one.
  explicit Printer(int width = INT_MAX) : width_(width) {}

  void Print(std::string_view text);
  void PrintLine(std::string_view text = {});

 private:
  void EndLine();

  int width_;
  int column_ = 0;
};
