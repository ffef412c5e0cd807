#include "common/framed_page.h"

#include "common/console.h"
#include "common/keyboard.h"

namespace {

// `pieces` holds the left end, the filling and the right end.
void PrintFrameRow(int row, std::string_view pieces) {
  PrintAt({row, 1}, pieces[0], Repeat{pieces[1], kPageWidth}, pieces[2]);
}

}  // namespace

void DrawFrame(int bottom_row, std::initializer_list<int> rule_rows) {
  PrintFrameRow(1, u"╔═╗"_pc);
  for (int row = 2; row < bottom_row; ++row) PrintFrameRow(row, u"║ ║"_pc);
  for (const int row : rule_rows) PrintFrameRow(row, u"╠═╣"_pc);
  PrintFrameRow(bottom_row, u"╚═╝"_pc);
}

void PrintParagraph(int first_row, std::string_view lines) {
  for (int row = first_row; Skip(lines, '\n') && !lines.empty(); ++row) {
    const std::string_view line = First(lines, lines.find('\n'));
    PrintAt({row, kPageColumn}, line);
    lines.remove_prefix(line.size());
  }
}

void DrawHelpPage(const HelpPage& page) {
  ScreenReset();
  if (page.title.empty()) {
    DrawFrame(page.bottom_row);
    PrintParagraph(2, page.lines);
  } else {
    DrawFrame(page.bottom_row, {3});
    PrintAt({2, kPageColumn}, page.title);
    PrintParagraph(4, page.lines);
  }
}

void ShowHelpPage(const HelpPage& page) {
  DrawHelpPage(page);
  AwaitKey();
}
