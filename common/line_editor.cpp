#include "common/line_editor.h"

#include "common/console.h"
#include "common/function_ref.h"
#include "common/keyboard.h"
#include "common/program.h"
#include "common/sound.h"

namespace {

enum class ItemKind : bool { kText, kNumber };

struct Question {
  int width;
  std::string_view prompt;
  ItemKind kind = ItemKind::kText;
  Quotes quotes = Quotes::kAllowed;
  bool may_be_left = false;
};

class LineEditor {
 public:
  explicit LineEditor(const Question& question) : question_(question), origin_(CursorCell()) {}

  // Nothing if the question was left.
  std::optional<Text> Run() {
    KeyCode key = NextKey();
    for (; key != KeyCode::kEnter && !Leaves(key); key = NextKey()) Obey(key);
    HideCursor();
    MoveTo(std::max(line_.size() - 1, 0));
    NewLine();
    if (key != KeyCode::kEnter) return std::nullopt;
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

  KeyCode NextKey() const {
    MoveTo(caret_);
    ShowCursor();
    return ReadKey();
  }

  bool Leaves(KeyCode key) const {
    return question_.may_be_left && key == KeyCode::kEscape && line_.empty();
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
    if (is_full || (c == '"' && question_.quotes == Quotes::kRefused)) {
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

  const Question& question_;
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

void FillPlace(int width, std::string_view text) {
  const ScreenPosition place = CursorPosition();
  Print(Blanks(width));
  PrintAt(place, First(text, width));
}

// A number that is cut short would read as another. It gives up the prompt first, and then says
// that there is more.
Text Echo(const Question& question, std::string_view line) {
  const Text whole = Join<Text>(question.prompt, line);
  if (question.kind == ItemKind::kText || whole.size() <= question.width) return whole;
  line = TrimBlanks(line);
  if (std::ssize(line) <= question.width) return Text(line);
  return Join<Text>(First(line, question.width - 1), u'»'_pc);
}

// Asks until `accept` takes a line, or the question is left.
void Ask(const Question& question, FunctionRef<bool(std::string_view)> accept) {
  const SavedScreen screen;
  for (;;) {
    FillPlace(question.width, question.prompt);
    const std::optional<Text> line = LineEditor(question).Run();
    if (!line) return screen.Restore();
    if (accept(*line)) {
      screen.Restore();
      FillPlace(question.width, Echo(question, *line));
      return NewLine();
    }
    FillPlace(ScreenColumns(), "Redo from start");
    NewLine();
  }
}

template <typename Item>
std::optional<Item> AskFor(const Question& question,
                           std::optional<Item> (*parse)(std::string_view)) {
  std::optional<Item> item;
  Ask(question, [&](std::string_view line) { return (item = parse(line)).has_value(); });
  return item;
}

std::optional<Text> ParseWholeLine(std::string_view line) { return Text(line); }

}  // namespace

// NOLINTBEGIN(bugprone-unchecked-optional-access): these questions cannot be left
Text WholeLineInput(int width, std::string_view prompt, Quotes quotes) {
  return *AskFor({.width = width, .prompt = prompt, .quotes = quotes}, ParseWholeLine);
}

Text PromptedInput(int width, std::string_view prompt) {
  return *AskFor({width, prompt}, ParseTextItem);
}

float PromptedNumber(int width, std::string_view prompt) {
  return *AskFor({width, prompt, ItemKind::kNumber}, ParseNumber);
}

int16_t PromptedInteger(int width, std::string_view prompt) {
  return *AskFor({width, prompt, ItemKind::kNumber}, ParseInteger);
}
// NOLINTEND(bugprone-unchecked-optional-access)

std::optional<Text> PromptedInputOrEscape(int width, std::string_view prompt) {
  return AskFor({.width = width, .prompt = prompt, .may_be_left = true}, ParseTextItem);
}
