// The host's processes and files.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace emulator {

using Path = std::filesystem::path;

// Entries of the form NAME=value, on top of our own environment.
using Environment = std::vector<std::string>;

// A child that cannot outlive us, even if we are killed.
class Process {
 public:
  // Its output goes to `log`. `stop_signal` is what ends it.
  Process(const std::vector<std::string>& arguments, const Environment& environment,
          const Path& log, int stop_signal);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool IsRunning();
  bool WaitForSuccess();

 private:
  pid_t id_;
  int stop_signal_;
  int status_ = 0;
};

// Only its owner can enter it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const Path& path() const { return path_; }

 private:
  Path path_;
};

// From now on the signals that would end us only ask for it, so that we can clean up first.
void CatchEndingSignals();
void AskToEnd();
bool IsAskedToEnd();

// Empty if there is no such file.
std::string ReadBytes(const Path& file);
void WriteBytes(const Path& file, const std::string& bytes);

// Asks again and again. False if the time ran out.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::seconds limit = std::chrono::seconds(60));

}  // namespace emulator
