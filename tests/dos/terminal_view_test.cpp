/*
 * Runs the programs end to end on a pseudo-terminal: the forked child becomes the suite's
 * executable, while the test plays the terminal, writing key bytes and reading what is drawn. Run
 * has to come first, as the other helpers use the descriptor and the process id that it stores.
 * ExpectCleanEnd comes last, because it waits for the child to end before it looks at what is left
 * behind.
 */
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>

#include <csignal>

#include "tests/dos/fixture.h"

namespace test {
namespace {

// Leaves the alternate screen, so its arrival shows that the user's own screen is back.
constexpr std::string_view kGivenBack = "\x1B[?1049l";

class TerminalView : public DosTest {
 protected:
  void Run(const char* program, emulator::Environment environment = {"DISPLAY="}) {
    id = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (id != 0) return;
    // putenv keeps the pointer instead of a copy, so the entries must live until execl replaces
    // the process.
    for (std::string& entry : environment) putenv(entry.data());
    setenv("TMPDIR", scratch.path().c_str(), 1);
    execl(RUN_SUITE, RUN_SUITE, data.path().c_str(), program, nullptr);
    // Reached only if execl fails; without it the forked copy would go on running tests.
    _exit(EXIT_FAILURE);
  }

  ~TerminalView() override { close(terminal); }

  // Takes all the bytes that are ready, without blocking, until the text turns up or WaitUntil
  // gives up. What is read is gone for the next call, even the bytes behind the match.
  bool Receives(std::string_view text) const {
    std::string received;
    return emulator::WaitUntil([&] {
      pollfd output = {.fd = terminal, .events = POLLIN, .revents = 0};
      for (char byte = 0; poll(&output, 1, 0) > 0 && read(terminal, &byte, 1) == 1;)
        received += byte;
      return received.find(text) != std::string::npos;
    });
  }

  void Send(std::string_view bytes) const {
    ASSERT_GT(write(terminal, bytes.data(), bytes.size()), 0);
  }

  void ExpectCleanEnd() const {
    int status = -1;
    waitpid(id, &status, 0);
    // Death by a signal also gives a status other than 0, so a killed program has to catch the
    // signal and exit normally.
    EXPECT_EQ(status, 0);
    termios mode = {};
    tcgetattr(terminal, &mode);
    EXPECT_NE(mode.c_lflag & ECHO, 0);
    EXPECT_TRUE(is_empty(scratch.path()));  // its folder goes last, after its children
  }

  emulator::TemporaryFolder scratch;
  int terminal = -1;
  pid_t id = -1;
};

TEST_F(TerminalView, PassesKeysAndEndsWithTheProgram) {
  Run("diagnost", {"DISPLAY=:4711"});  // which does not answer
  ASSERT_TRUE(Receives("INFORMATION"));
  Send("\x1BOP");
  ASSERT_TRUE(Receives("computer"));
  Send(" \x1B");
  EXPECT_TRUE(Receives(kGivenBack));
  ExpectCleanEnd();
}

TEST_F(TerminalView, CleansUpWhenItIsKilled) {
  Run("diagnost");
  ASSERT_TRUE(Receives("INFORMATION"));
  kill(id, SIGTERM);
  EXPECT_TRUE(Receives(kGivenBack));
  ExpectCleanEnd();
}

TEST_F(TerminalView, PassesTheWholeUpperHalfOfTheCodePageAndRingsForTheRest) {
  Run("recbook");
  ASSERT_TRUE(Receives("Ledgrove"));
  Send("€");
  EXPECT_TRUE(Receives("\a"));

  std::string glyphs;
  for (int code = 0x80; code < 0xFF; ++code) glyphs += static_cast<char>(code);
  Send("\x1B[B\r");
  ASSERT_TRUE(Receives("Number"));
  std::string keys = Repeated("\r", 9);  // to the three notes, which are side by side in the file
  // The 127 glyphs go into the three notes as 49, 49 and 29.
  for (size_t at = 0; at < glyphs.size(); at += 49)
    keys += emulator::ToUtf8(glyphs.substr(at, 49)) + '\r';
  Send(keys + Repeated("\r", 15) + '\x1B');
  EXPECT_TRUE(Receives(kGivenBack));
  ExpectCleanEnd();
  EXPECT_EQ(File("GSTOCK.DAT"), RecordWith(glyphs, 169));
}

TEST_F(TerminalView, YieldsToAWindowThatCleansUpAfterCtrlC) {
  const emulator::TemporaryFolder folder;
  const emulator::HiddenDisplay display(folder.path());
  emulator::Environment environment = display.ClientEnvironment();
  environment.emplace_back("SDL_AUDIODRIVER=dummy");
  Run("diagnost", environment);
  // Ctrl+C is held back until the display has a picture, so that it meets a window and not a
  // program that is still starting.
  ASSERT_TRUE(emulator::WaitUntil([&] { return display.Capture().width > 0; }));
  Send("\x03");
  ExpectCleanEnd();
}

}  // namespace
}  // namespace test
