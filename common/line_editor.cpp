#include "common/line_editor.h"

#include <optional>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/program.h"
#include "common/sound.h"

namespace {

class LineEditor {
 public:
  explicit LineEditor(Quotes quotes) : quotes_(quotes), origin_(CursorCell()) {}

  Text Run() {
    for (;;) {
      MoveTo(caret_);
      ShowCursor();
      const KeyCode key = ReadKey();
      if (key == KeyCode::kEnter) break;
      Obey(key);
    }
    HideCursor();
    MoveTo(std::max(line_.size() - 1, 0));
    NewLine();
    return line_;
  }

 private:
  // Places on the screen are counted in cells from its top left, so that a line can wrap.
  static int CursorCell() {
    const auto [row, column] = CursorPosition();
    return (row - 1) * ScreenColumns() + column - 1;
  }

  void MoveTo(int index) const {
    const int cell = origin_ + index;
    MoveCursor({cell / ScreenColumns() + 1, cell % ScreenColumns() + 1});
  }

  void Obey(KeyCode key) {
    switch (key) {
      case KeyCode::kControlC: Break();
      case KeyCode::kLeft: caret_ = std::max(caret_ - 1, 0); break;
      case KeyCode::kRight: caret_ = std::min(caret_ + 1, line_.size()); break;
      case KeyCode::kHome: caret_ = 0; break;
      case KeyCode::kEnd: caret_ = line_.size(); break;
      case KeyCode::kInsert: overwrites_ = !overwrites_; break;
      case KeyCode::kEscape: Replace(0, line_.size(), ""); break;
      case KeyCode::kDelete: Replace(caret_, 1, ""); break;
      case KeyCode::kBackspace:
        if (caret_ > 0) Replace(caret_ - 1, 1, "");
        break;
      default: Type(CharacterOf(key));
    }
  }

  void Type(char c) {
    if (IsControl(c)) return;
    const int replaced = overwrites_ && caret_ < line_.size() ? 1 : 0;
    const bool is_full = line_.size() - replaced == Text::kCapacity;
    if (is_full || (c == '"' && quotes_ == Quotes::kRefused)) {
      StopSound();  // a key that is held down must not pile beeps up
      return Beep();
    }
    Replace(caret_, replaced, {&c, 1});
  }

  // Changes the line and its picture, and leaves the caret behind what was put in.
  void Replace(int start, int count, std::string_view inserted) {
    const int old_size = line_.size();
    line_ = Join<Text>(First(line_, start), inserted, After(line_, start + count));
    caret_ = start + inserted.size();
    MoveTo(start);
    Print(After(line_, start), Blanks(old_size - line_.size()));

    // If the line has grown to the very end of the window, the caret needs a fresh row.
    if (CursorCell() < origin_ + line_.size()) {
      NewLine();
      origin_ -= ScreenColumns();
    }
  }

  Quotes quotes_;
  int origin_;
  Text line_;
  int caret_ = 0;
  bool overwrites_ = false;
};

std::optional<Text> ParseTextItem(std::string_view line) {
  line = TrimBlanks(line);
  if (!Skip(line, '"')) {
    if (line.find(',') != std::string_view::npos) return std::nullopt;
    return Text(line);
  }
  const std::string_view quoted = First(line, line.find('"'));
  if (line.size() > quoted.size() + 1) return std::nullopt;
  return Text(quoted);
}

template <typename Item>
Item PromptUntilValid(std::string_view prompt, std::optional<Item> (*parse)(std::string_view)) {
  for (;;) {
    if (const std::optional<Item> item = parse(WholeLineInput(prompt))) return *item;
    PrintLine("Redo from start");
  }
}

}  // namespace

Text WholeLineInput(std::string_view prompt, Quotes quotes) {
  Print(prompt);
  return LineEditor(quotes).Run();
}

Text PromptedInput(std::string_view prompt) { return PromptUntilValid(prompt, ParseTextItem); }

float PromptedNumber(std::string_view prompt) { return PromptUntilValid(prompt, ParseNumber); }

int16_t PromptedInteger(std::string_view prompt) { return PromptUntilValid(prompt, ParseInteger); }
