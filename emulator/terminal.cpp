/*
 * Shows the guest's text screen in a terminal and turns what is typed there into key codes. The
 * saved mode and the flags are globals, because signal handlers and the exit handler must reach
 * them. The constructor takes the terminal over, and Restore gives it back, from the destructor,
 * at exit or after a crash signal. ReadKeys collects bytes and leaves their meaning to
 * DecodeTerminalInput. Show sends only the cells that differ from those it sent last.
 */
#include "emulator/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "emulator/host.h"
#include "emulator/keys.h"

namespace emulator {
namespace {

constexpr char kEscape = '\x1B';
constexpr int kFirstUpperCode = 0x80;

// The alternate screen, without a cursor and without wrapping; and back.
constexpr std::string_view kEnter = "\x1B[?1049h\x1B[?25l\x1B[?7l";
constexpr std::string_view kLeave = "\x1B[0m\x1B[?7h\x1B[?25h\x1B[?1049l";

termios original_mode;
volatile std::sig_atomic_t is_taken = 0;
volatile std::sig_atomic_t was_resized = 0;

// A write may take only part of the bytes, so the rest is sent again. An interrupted one removes
// nothing and is repeated; after any other error the remainder is dropped.
void Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (sent < 0 && errno != EINTR) return;
    bytes.remove_prefix(std::max<ssize_t>(sent, 0));
  }
}

void Restore() {
  if (is_taken == 0) return;
  // Cleared first, so that a second call, as at exit after the destructor, does nothing.
  is_taken = 0;
  Send(kLeave);
  // The flush discards input not yet read, or keys meant for the guest would reach the shell.
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &original_mode);
}

// What follows the escape character, as xterm, rxvt and the Linux console send it.
KeyCode KeyOfSequence(std::string_view sequence) {
  static const std::map<std::string_view, std::string_view> names = {
      {"[A", "Up"},    {"OA", "Up"},    {"[B", "Down"}, {"OB", "Down"},  {"[C", "Right"},
      {"OC", "Right"}, {"[D", "Left"},  {"OD", "Left"}, {"[H", "Home"},  {"OH", "Home"},
      {"[1~", "Home"}, {"[7~", "Home"}, {"[F", "End"},  {"OF", "End"},   {"[4~", "End"},
      {"[8~", "End"},  {"[2~", "Ins"},  {"[3~", "Del"}, {"[5~", "PgUp"}, {"[6~", "PgDn"},
      {"OP", "F1"},    {"OQ", "F2"},    {"OR", "F3"},   {"OS", "F4"},    {"[11~", "F1"},
      {"[12~", "F2"},  {"[13~", "F3"},  {"[14~", "F4"}, {"[[A", "F1"},   {"[[B", "F2"},
      {"[[C", "F3"},   {"[[D", "F4"},   {"[[E", "F5"},  {"[15~", "F5"},  {"[17~", "F6"},
      {"[18~", "F7"},  {"[19~", "F8"},  {"[20~", "F9"}, {"[21~", "F10"}, {"[23~", "F11"},
      {"[24~", "F12"}, {"OM", "Enter"}};
  // Nothing after the escape character means the Esc key itself, and a single character means that
  // Alt was held.
  if (sequence.empty()) return KeyCode::kEscape;
  if (sequence.size() == 1) return AltKey(sequence[0]);
  const auto found = names.find(sequence);
  return found == names.end() ? KeyCode::kNone : KeyNamed(found->second);
}

size_t SequenceLength(std::string_view rest) {
  // A control character is a key of its own and not part of the sequence.
  if (rest.empty() || rest[0] < ' ') return 0;
  if (rest.size() == 1 || (rest[0] != '[' && rest[0] != 'O')) return 1;
  // Runs through the digits to the final character: of "[3~x" it takes three. The bracket is among
  // those skipped because the Linux console sends "[[A" for F1. A sequence that breaks off is
  // taken whole.
  return std::min(rest.find_first_not_of("[0123456789;", 1), rest.size() - 1) + 1;
}

// Takes a character of the code page's upper half off the front, or else one byte and gives kNone.
// The pictures below the blank do not count: to the PC, a typed ♥ is Ctrl+C.
KeyCode TakeUpperCharacter(std::string_view& bytes) {
  for (int code = kFirstUpperCode; code <= UINT8_MAX; ++code) {
    const auto glyph = static_cast<char>(code);
    const std::string text =
        code == UINT8_MAX ? "\u00A0" : ToUtf8({&glyph, 1});  // shown as a blank
    if (!bytes.starts_with(text)) continue;
    bytes.remove_prefix(text.size());
    return KeyOf(glyph);
  }
  // A foreign character goes byte by byte: € gives kNone three times, yet ReadKeys sounds the bell
  // just once.
  bytes.remove_prefix(1);
  return KeyCode::kNone;
}

// A 40-column screen is shown at the same width as the others.
std::string WideGlyph(char glyph) {
  const std::string text = ToUtf8({&glyph, 1});
  if (text == "▀" || text == "▄" || text == "█") return text + text;
  // Lines that lead to the right are prolonged over the second column, so that frames have no
  // gaps.
  if (std::string_view("─┌└").find(text) != std::string_view::npos) return text + "─";
  if (std::string_view("═╔╚").find(text) != std::string_view::npos) return text + "═";
  return text + ' ';
}

}  // namespace

TerminalInput DecodeTerminalInput(std::string_view bytes) {
  TerminalInput input;
  while (!bytes.empty()) {
    if (static_cast<uint8_t>(bytes.front()) >= kFirstUpperCode) {
      const KeyCode key = TakeUpperCharacter(bytes);
      if (key != KeyCode::kNone) input.keys.push_back(key);
      input.has_foreign_character |= key == KeyCode::kNone;
      continue;
    }
    const char first = bytes.front();
    bytes.remove_prefix(1);
    // Terminals commonly send 0x7F for Backspace. A newline, as in pasted text, becomes the
    // carriage return of Enter.
    KeyCode key = first == '\x7F' ? KeyCode::kBackspace : KeyOf(first == '\n' ? '\r' : first);
    if (first == kEscape) {
      const size_t length = SequenceLength(bytes);
      key = KeyOfSequence(bytes.substr(0, length));
      bytes.remove_prefix(length);
    }
    if (key != KeyCode::kNone) input.keys.push_back(key);
  }
  return input;
}

Terminal::Terminal() {
  // The mode must be saved before anything can call Restore, which writes it back. The call fails
  // when the input is not a terminal.
  if (tcgetattr(STDIN_FILENO, &original_mode) != 0) {
    throw std::runtime_error("there is neither a display nor a terminal");
  }
  const char* const colors = std::getenv("COLORTERM");
  has_true_color_ =
      colors != nullptr && (colors == std::string("truecolor") || colors == std::string("24bit"));

  for (const int number : {SIGABRT, SIGSEGV, SIGBUS}) {
    std::signal(number, [](int fatal) {
      Restore();
      // With the default action back in place, raising the signal again ends the process as it
      // would have without us.
      std::signal(fatal, SIG_DFL);
      std::raise(fatal);
    });
  }
  std::signal(SIGWINCH, [](int) { was_resized = 1; });
  // Xlib calls exit() when its server dies, and no destructor of ours runs.
  std::atexit(Restore);

  termios raw = original_mode;
  // Raw mode also stops Ctrl+C from raising a signal, so it reaches the guest as a key; that is
  // why ReadKeys has a quit key of its own.
  cfmakeraw(&raw);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  is_taken = 1;
  Send(kEnter);
  // With no cells the size differs from that of a real screen, which makes the first Show draw
  // everything.
  shown_.cells.clear();
}

Terminal::~Terminal() { Restore(); }

std::vector<KeyCode> Terminal::ReadKeys(std::chrono::milliseconds patience) {
  constexpr int kQuitKey = 0x1C;  // Ctrl+backslash, as everywhere else
  // The first byte may take all of `patience`, but each later one only this long. An Esc followed
  // by such a pause is therefore read as the key alone.
  constexpr int kSequenceGapMs = 10;
  std::string bytes;
  pollfd input = {.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
  // An escape sequence may come in pieces.
  for (int wait = static_cast<int>(patience.count()); !IsAskedToEnd() && poll(&input, 1, wait) > 0;
       wait = kSequenceGapMs) {
    char byte = 0;
    // The end of the input also asks to end, since poll would go on reporting it as ready.
    if (read(STDIN_FILENO, &byte, 1) != 1 || byte == kQuitKey) AskToEnd();
    bytes += byte;
  }
  const TerminalInput typed = DecodeTerminalInput(bytes);
  if (typed.has_foreign_character) Send("\a");
  return typed.keys;
}

std::string Terminal::ColorCode(int layer, Rgb color) const {
  std::string code = "\x1B[" + std::to_string(layer) + (has_true_color_ ? ";2" : ";5");
  int in_cube = 0;
  for (const int shift : {16, 8, 0}) {
    const int level = static_cast<int>(color >> shift & 0xFF);
    if (has_true_color_) code += ';' + std::to_string(level);
    // Picks the step of the 6 x 6 x 6 colour cube, whose levels are 0, 95, 135, 175, 215 and 255.
    // For 0xAA5500 the steps are 3, 1 and 0, so the colour is 16 + 3 * 36 + 6 = 130. Levels from
    // 48 to 74 would divide to 0 and are raised to 1.
    in_cube = in_cube * 6 + (level < 48 ? 0 : std::max((level - 35) / 40, 1));
  }
  return code + (has_true_color_ ? "" : ';' + std::to_string(16 + in_cube)) + 'm';
}

void Terminal::Show(const TextScreen& screen) {
  constexpr int kForeground = 38;
  constexpr int kBackground = 48;
  const bool is_fresh = was_resized != 0 || shown_.cells.size() != screen.cells.size();
  // Cleared before drawing, so that a resize in the meantime brings another full redraw.
  was_resized = 0;
  winsize size = {};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
  // The suite leaves the last row empty, so a terminal of 24 rows does without it.
  const int rows =
      size.ws_row == 0 ? TextScreen::kRows : std::min<int>(size.ws_row, TextScreen::kRows);
  const int width = 80 / screen.columns;

  std::string output = is_fresh ? "\x1B[0m\x1B[2J" : "";
  std::string colors_in_force;
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1, next_column = 0; column <= screen.columns; ++column) {
      const Cell& cell = screen.At(row, column);
      // `is_fresh` must be tested first: `shown_` may have no cells then, and At would throw.
      if (!is_fresh && cell == shown_.At(row, column)) continue;
      // The cursor moves on by itself after a glyph, so only a gap or a new row needs a position.
      // At 40 columns, column 5 starts at 9.
      if (column != next_column) {
        output +=
            "\x1B[" + std::to_string(row) + ';' + std::to_string((column - 1) * width + 1) + 'H';
      }
      const std::string colors =
          ColorCode(kForeground, cell.foreground) + ColorCode(kBackground, cell.background);
      if (colors != colors_in_force) output += colors_in_force = colors;
      output += width == 1 ? ToUtf8({&cell.glyph, 1}) : WideGlyph(cell.glyph);
      next_column = column + 1;
    }
  }
  Send(output);
  // Rows that the terminal had no room for are recorded as shown too; once it grows, the resize
  // redraws them.
  shown_ = screen;
}

}  // namespace emulator
