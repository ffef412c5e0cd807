// Random keys over random files. HOSTILE_KEYS and HOSTILE_SEED make a longer or another run.
#include <cstdlib>
#include <random>

#include "emulator/keys.h"
#include "tests/fake_pc/fixture.h"

namespace test {
namespace {

long FromEnvironment(const char* name, long otherwise) {
  const char* const value = std::getenv(name);
  return value != nullptr ? std::strtol(value, nullptr, 10) : otherwise;
}

class HostileInput : public FakePcTest {
 protected:
  // For each file that the program may write, without its extension: the keys that ask for it.
  using WritingKeys = std::map<std::string, std::vector<KeyCode>>;

  // Presses random keys in rounds, each on a freshly scrambled machine, until the budget of keys
  // is spent or a check fails. A round ends after 1000 turns or when the program ends. The two
  // callbacks do the checking: one remembers the latest two keys, the other holds each change of a
  // file against them.
  void Run(const std::function<void()>& start, const WritingKeys& writing_keys) {
    pc.on_key_taken = [&](uint16_t word) { recent_ = {KeyCode{word}, recent_[0]}; };
    pc.disk.on_change = [&](const std::string& name) { CheckChange(name, writing_keys); };
    for (long left = FromEnvironment("HOSTILE_KEYS", 30'000); left > 0 && !HasFailure();) {
      ScrambleMachine();
      // Empty until the first key is taken, which is how CheckChange recognises a write made while
      // starting.
      recent_ = {};
      start();
      for (int turn = 0; turn < 1000 && !pc.HasEnded(); ++turn) {
        const std::vector<KeyCode> keys = RandomKeys();
        pc.Press(keys);
        left -= std::ssize(keys);
      }
    }
  }

 private:
  size_t Below(size_t limit) { return random_() % limit; }

  // The extension is cut off, so GFIELD.DAT and a GFIELD with another ending answer to the same
  // keys. A name that is not listed fails outright. Before the first key, files other than
  // GSTOCK.DAT may change freely; that one may at most appear empty.
  void CheckChange(const std::string& name, const WritingKeys& writing_keys) {
    const auto keys = writing_keys.find(name.substr(0, name.find('.')));
    ASSERT_NE(keys, writing_keys.end()) << name;
    const bool is_starting = recent_[0] == KeyCode::kNone && name != "GSTOCK.DAT";
    const bool is_created_empty = name == "GSTOCK.DAT" && pc.disk.files[name].empty();
    if (is_starting || is_created_empty) return;
    // A menu uses up the key behind an Enter, so the one before counts too.
    EXPECT_NE(std::ranges::find_first_of(recent_, keys->second), recent_.end()) << name << '\n'
                                                                                << Screen();
  }

  std::string RandomBytes() {
    static const std::string pieces[] = {"\"",
                                         "\",\"",
                                         ",",
                                         "\r\n",
                                         "1",
                                         "-7",
                                         "1E38",
                                         ".5",
                                         "99999",
                                         " ",
                                         std::string(1, '\0'),
                                         "\x1A",
                                         Repeated("w", 300)};
    std::string bytes;
    // Chosen once for the file: 0 gives pieces alone, 3 raw bytes alone, 1 and 2 a mix with one or
    // two thirds raw.
    const size_t noise = Below(4);
    // The limit is itself random, from 2 to 4096, so that short files are common too.
    for (size_t count = Below(size_t{2} << Below(12)); count > 0; --count) {
      bytes += Below(3) < noise ? std::string(1, static_cast<char>(random_()))
                                : pieces[Below(std::size(pieces))];
    }
    return bytes;
  }

  void ScrambleMachine() {
    pc.SwitchOff();
    pc.disk.files.clear();
    for (const char* name : {"PROG.DAT", "MENU.DAT", "GFIELD.DAT", "GSTOCK.DAT"}) {
      if (Below(8) != 0) File(name) = RandomBytes();
    }
    // Random pieces would hardly ever form 27 whole captions, so about half the rounds get such a
    // file. The 2.0 makes the subtraction floating point: 0 - 2.0 gives "-2.000000", where size_t
    // would wrap round.
    if (Below(2) == 0)
      File("GFIELD.DAT") = Repeated('"' + Repeated("c", Below(300)) + "\",", 27) + "1," +
                           std::to_string(Below(5) - 2.0);
    pc.display.has_graphics = Below(4) == 0;
    pc.printer_status = Below(4) == 0 ? 0x01 : 0x90;
    pc.child_error = Below(8) == 0 ? DosError::kNoMemory : DosError::kNone;
    pc.notes.clear();
    pc.printed.clear();
    pc.children.clear();
  }

  std::vector<KeyCode> RandomKeys() {
    static const std::vector<KeyCode> usual = emulator::ParseKeys(
        "{Enter 12}{Down 10}{Up 6}{Right 6}{Left 4}{Esc 2}{Tab}{F1}{F2}{F3}{F4}{Alt+X}{Alt+T}"
        "{Home}{End}{Ins}{Del}{Backspace}0119.-E/,\" cpsynr");
    if (Below(1000) == 0) return std::vector(Below(300), KeyOf("9x"[Below(2)]));
    // A walk to some cell of a menu, which single keys would seldom reach.
    if (Below(8) == 0) return emulator::ParseKeys(Choose(Below(9), Below(3)));
    std::vector<KeyCode> keys(Below(8) == 0 ? 1 + Below(6) : 1);
    for (KeyCode& key : keys) {
      // The 1 + keeps out code 0, which CheckChange would take for a start.
      key = Below(30) == 0 ? static_cast<KeyCode>(1 + Below(0xFFFF)) : usual[Below(usual.size())];
      // CheckChange compares whole codes, so a random word that carries a character is swapped for
      // KeyOf's code of it.
      if (CharacterOf(key) != 0) key = KeyOf(CharacterOf(key));
    }
    return keys;
  }

  // The same seed gives the same files and keys again, which lets a failure be repeated.
  std::mt19937 random_{static_cast<unsigned>(FromEnvironment("HOSTILE_SEED", 1))};
  std::array<KeyCode, 2> recent_ = {};
};

TEST_F(HostileInput, Diagnostics) {
  Run([&] { StartDiagnostics(); },
      {{"PROG", {KeyCode::kEnter, KeyCode::kEscape}}, {"MENU", {KeyCode::kEnter}}});
}

TEST_F(HostileInput, Recbook) {
  Run(
      [&] {
        // ScrambleMachine has already drawn the display by now, so about a quarter of the rounds
        // run the earlier edition.
        StartRecbook('g',
                     pc.display.has_graphics ? recbook::kEarlierEdition : recbook::kCurrentEdition);
      },
      {{"GFIELD", {KeyCode::kF2, KeyCode::kF3}}, {"GSTOCK", {KeyCode::kEnter}}});
}

}  // namespace
}  // namespace test
