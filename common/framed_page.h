// Screens in a double-line frame of the full width, drawn in the colour in force.
#pragma once

#include <initializer_list>
#include <string_view>

// The first column inside the frame.
constexpr int kPageColumn = 2;
constexpr int kPageWidth = 78;

// An empty frame from row 1 to `bottom_row`, ruled across at each of `rule_rows`.
void DrawFrame(int bottom_row, std::initializer_list<int> rule_rows = {});

// Prints a text inside the frame. It opens with a line end and has one after every line.
void PrintParagraph(int first_row, std::string_view lines);

struct HelpPage {
  std::string_view title;  // ruled off from the text, if there is one
  std::string_view lines;  // as for `PrintParagraph`
  int bottom_row;
};

void DrawHelpPage(const HelpPage& page);

// Draws the page and uses up one key.
void ShowHelpPage(const HelpPage& page);
