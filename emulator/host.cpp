/*
 * Runs other programs as child processes and gathers the host services around them: signals,
 * temporary folders, whole files and polling. A child is forked, then replaces itself with the
 * program, its output appended to a log. Its id turns to `kEnded` once it has been reaped, and the
 * methods check that before they wait or signal. Signals only set a flag, which a caller's loop
 * has to ask for.
 */
#include "emulator/host.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

namespace emulator {
namespace {

// Zero is free for this, as fork returns it only in the child, which never leaves the constructor.
constexpr pid_t kEnded = 0;

volatile std::sig_atomic_t is_asked_to_end = 0;

[[noreturn]] void Become(std::vector<std::string> arguments, Environment environment,
                         const Path& log) {
  // dup2 does not copy the close-on-exec flag, so only the standard descriptors survive into the
  // program.
  dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
  dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600), STDOUT_FILENO);
  dup2(STDOUT_FILENO, STDERR_FILENO);
  // putenv keeps the pointer, not a copy; the strings last because this function never returns.
  for (std::string& entry : environment) putenv(entry.data());
  std::vector<char*> words(arguments.size() + 1);
  for (size_t i = 0; i < arguments.size(); ++i) words[i] = arguments[i].data();
  execvp(words[0], words.data());
  perror(words[0]);
  // _exit skips the exit handlers and buffers inherited from the parent.
  _exit(EXIT_FAILURE);
}

}  // namespace

Process::Process(const std::vector<std::string>& arguments, const Environment& environment,
                 const Path& log, int stop_signal)
    : stop_signal_(stop_signal) {
  const pid_t parent = getpid();
  id_ = fork();
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (id_ > 0) return;
  setpgid(0, 0);  // the terminal's signals are for us, and we end our children in order
  prctl(PR_SET_PDEATHSIG, stop_signal);
  // Had the parent died before prctl, no signal would ever come.
  if (getppid() != parent) _exit(EXIT_FAILURE);
  Become(arguments, environment, log);
}

Process::~Process() {
  // kill with an id of 0 would hit our own process group.
  if (id_ == kEnded) return;
  kill(id_, stop_signal_);
  waitpid(id_, nullptr, 0);
}

bool Process::IsRunning() {
  if (id_ != kEnded && waitpid(id_, &status_, WNOHANG) != 0) id_ = kEnded;
  return id_ != kEnded;
}

bool Process::WaitForSuccess() {
  // The status of a child that IsRunning has reaped is kept, so asking afterwards still works.
  if (id_ != kEnded && waitpid(id_, &status_, 0) == id_) id_ = kEnded;
  return id_ == kEnded && status_ == 0;
}

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "service-suite-XXXXXX";
  if (mkdtemp(name.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void CatchEndingSignals() {
  for (const int number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE}) {
    std::signal(number, [](int) { AskToEnd(); });
  }
}

void AskToEnd() { is_asked_to_end = 1; }

bool IsAskedToEnd() { return is_asked_to_end != 0; }

std::string ReadBytes(const Path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

void WriteBytes(const Path& file, const std::string& bytes) {
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
  }
  return true;
}

}  // namespace emulator
