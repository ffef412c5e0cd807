#include <poll.h>
#include <pty.h>
#include <sys/wait.h>

#include <csignal>

#include "tests/dos/fixture.h"

namespace test {
namespace {

class TerminalView : public DosTest {
 protected:
  TerminalView() {
    id = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (id != 0) return;
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("TMPDIR", scratch.path().c_str(), 1);
    execl(RUN_SUITE, RUN_SUITE, data.path().c_str(), "diagnost", nullptr);
    _exit(EXIT_FAILURE);
  }

  ~TerminalView() override { close(terminal); }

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
    EXPECT_TRUE(Receives("\x1B[?1049l"));
    int status = -1;
    waitpid(id, &status, 0);
    EXPECT_EQ(status, 0);
    termios mode = {};
    tcgetattr(terminal, &mode);
    EXPECT_NE(mode.c_lflag & ECHO, 0);
    EXPECT_TRUE(is_empty(scratch.path()));  // its folder goes last, after its children
  }

  emulator::TemporaryFolder scratch;
  int terminal = -1;
  pid_t id;
};

TEST_F(TerminalView, PassesKeysAndEndsWithTheProgram) {
  ASSERT_TRUE(Receives("INFORMATION"));
  Send("\x1BOP");
  ASSERT_TRUE(Receives("computer"));
  Send(" \x1B");
  ExpectCleanEnd();
}

TEST_F(TerminalView, CleansUpWhenItIsKilled) {
  ASSERT_TRUE(Receives("INFORMATION"));
  kill(id, SIGTERM);
  ExpectCleanEnd();
}

}  // namespace
}  // namespace test
