// What the tests of the two programs share, on the fake PC and in DOSBox.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

// Keys that choose a cell from a freshly drawn menu. Both count from 0.
inline std::string Choose(int row, int column = 0) {
  return "{Down " + std::to_string(row) + "}{Right " + std::to_string(column) + "}{Enter}";
}

namespace main_menu {
inline const std::string kComputer = Choose(0, 0), kMemory = Choose(0, 1), kVideo = Choose(0, 2),
                         kDrives = Choose(1, 0), kDosVersions = Choose(1, 1),
                         kNetwork = Choose(1, 2), kClock = Choose(2, 0), kCalendar = Choose(2, 1),
                         kBenchmark = Choose(2, 2), kBurnIn = Choose(3, 0),
                         kCalculator = Choose(3, 1), kKeyboard = Choose(3, 2),
                         kSavers = Choose(4, 0), kSound = Choose(4, 1), kColorBars = Choose(4, 2),
                         kDatabase = Choose(5, 0), kCommands = Choose(5, 1), kShell = Choose(5, 2),
                         kLauncher = Choose(6, 0), kColorChart = Choose(6, 1), kExit = Choose(6, 2);
constexpr std::string_view kTitle = "200+ Functions";
}  // namespace main_menu

namespace book_menu {
inline const std::string kScroll = Choose(0), kEnter = Choose(1), kMore = Choose(2),
                         kEdit = Choose(3), kGoto = Choose(4), kSearch = Choose(5),
                         kFields = Choose(6), kDeleteAll = Choose(7);
inline const std::string kPrintOne = kMore + Choose(2), kPrintMany = kMore + Choose(3),
                         kViewImage = kMore + Choose(5), kDeleteOne = kMore + Choose(7);
constexpr std::string_view kTitle = "Ledgrove Database From";
constexpr std::string_view kSpecialTitle = "Special      Configuration";
}  // namespace book_menu

inline std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

inline std::string Repeated(std::string_view text, int count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

// A record with `text` at `offset`, which by default is the name.
inline std::string RecordWith(const std::string& text, size_t offset = 0) {
  return Padded(std::string(offset, ' ') + text, 743);
}

inline std::string Book(const std::vector<std::string>& names) {
  std::string bytes;
  for (const std::string& name : names) bytes += RecordWith(name);
  return bytes;
}

// Types a record with a name alone.
inline std::string RecordKeys(const std::string& name) { return name + "{Enter 27}"; }

// Item 1 = 100, item 45 = 50, and in menu two 2 units, Install 10 and Discount 5.
constexpr std::string_view kSampleEstimate =
    "{Enter}100{Enter}{Up}{Enter}50{Enter}{Up 10}{Enter}"
    "{Up 7}{Enter}2{Enter}{Down}{Enter}10{Enter}{Down}{Enter}5{Enter}{Esc}";

}  // namespace test
