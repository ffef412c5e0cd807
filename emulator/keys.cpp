/*
 * Translates between the names of keys in a script, the codes that the BIOS reports and the X
 * keysyms that produce them. ParseKeys leads from a script to codes, by way of KeyNamed and
 * AltKey; ChordOf leads from a code to what must be struck. Both directions search the same
 * tables, so that a new entry serves them both.
 */
#include "emulator/keys.h"

#include <X11/keysym.h>

#include <array>
#include <stdexcept>
#include <string>

#include "common/text.h"

namespace emulator {
namespace {

using enum KeyCode;

struct NamedKey {
  std::string_view name;
  KeyCode key;
  unsigned keysym;
};

constexpr auto kNamedKeys = std::to_array<NamedKey>({
    {"Enter", kEnter, XK_Return}, {"Esc", kEscape, XK_Escape},
    {"Tab", kTab, XK_Tab},        {"Backspace", kBackspace, XK_BackSpace},
    {"Up", kUp, XK_Up},           {"Down", kDown, XK_Down},
    {"Left", kLeft, XK_Left},     {"Right", kRight, XK_Right},
    {"Home", kHome, XK_Home},     {"End", kEnd, XK_End},
    {"PgUp", kPageUp, XK_Prior},  {"PgDn", kPageDown, XK_Next},
    {"Ins", kInsert, XK_Insert},  {"Del", kDelete, XK_Delete},
    {"F1", kF1, XK_F1},           {"F2", kF2, XK_F2},
    {"F3", kF3, XK_F3},           {"F4", kF4, XK_F4},
    {"F5", kF5, XK_F5},           {"F6", kF6, XK_F6},
    {"F7", kF7, XK_F7},           {"F8", kF8, XK_F8},
    {"F9", kF9, XK_F9},           {"F10", kF10, XK_F10},
    {"F11", kF11, XK_F11},        {"F12", kF12, XK_F12},
});

// What the BIOS reports with Alt counts up along each row of the keyboard.
struct AltRow {
  int first_scan_code;
  std::string_view keys;
};

constexpr auto kAltRows = std::to_array<AltRow>(
    {{120, "1234567890"}, {16, "qwertyuiop"}, {30, "asdfghjkl"}, {44, "zxcvbnm"}});

// The keys 0 to 9, by what they mean without Num Lock.
constexpr auto kKeypad =
    std::to_array<unsigned>({XK_KP_Insert, XK_KP_End, XK_KP_Down, XK_KP_Next, XK_KP_Left,
                             XK_KP_Begin, XK_KP_Right, XK_KP_Home, XK_KP_Up, XK_KP_Prior});

}  // namespace

KeyCode AltKey(char character) {
  for (const auto& [first_scan_code, keys] : kAltRows) {
    const size_t index = keys.find(ToSmall(character));
    // The scan code goes into the high byte and the low one stays zero: x is at index 1 of the row
    // that starts at 44, so it gives 45 << 8, or 0x2D00.
    if (index != std::string_view::npos)
      return static_cast<KeyCode>((first_scan_code + index) << 8);
  }
  return kNone;
}

KeyCode KeyNamed(std::string_view name) {
  if (name.starts_with("Alt+")) return AltKey(name.back());
  // Five bits are left of the last character, so that C and c both give 3.
  if (name.starts_with("Ctrl+")) return KeyOf(static_cast<char>(name.back() & 0x1F));
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  return kNone;
}

std::vector<KeyCode> ParseKeys(std::string_view script) {
  std::vector<KeyCode> keys;
  for (; !script.empty(); script.remove_prefix(1)) {
    if (script.front() != '{') {
      keys.push_back(KeyOf(script.front()));
      continue;
    }
    // For "{Down 3}" `braced` is "Down 3" and `name` is "Down". Without a blank the two are equal,
    // which below means a count of one.
    const std::string_view braced = script.substr(1, script.find('}') - 1);
    const std::string_view name = braced.substr(0, braced.find(' '));
    const KeyCode key = KeyNamed(name);
    if (key == kNone) throw std::invalid_argument("no key is called " + std::string(name));
    keys.insert(keys.end(), name == braced ? 1 : std::stoi(std::string(braced.substr(name.size()))),
                key);
    // Leaves the closing brace in front, for the loop's own step to remove.
    script.remove_prefix(braced.size() + 1);
  }
  return keys;
}

Chord ChordOf(KeyCode key) {
  // Names are searched before control codes, so a code that is both, as Enter is Ctrl+M in ASCII,
  // goes to its own key.
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return {{named.keysym}};
  }
  for (const AltRow& row : kAltRows) {
    for (const unsigned char c : row.keys) {
      if (AltKey(static_cast<char>(c)) == key) return {{c}, XK_Alt_L};
    }
  }
  // The keysym of an ASCII character is its code.
  const auto code = static_cast<unsigned>(key);
  if (code >= 1 && code <= 26) return {{'a' + code - 1}, XK_Control_L};
  if (code >= ' ' && code <= '~') return {{code}};
  // An empty chord means that no keys make this code. Those from 128 to 255 have three digits: 225
  // is typed as 2, 2, 5.
  if (code < 0x80 || code > 0xFF) return {};
  // The BIOS takes any other as its number, typed on the keypad while Alt is down.
  return {{kKeypad[code / 100], kKeypad[code / 10 % 10], kKeypad[code % 10]}, XK_Alt_L};
}

}  // namespace emulator
