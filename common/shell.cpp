/*
 * Runs the command interpreter as a child with a command line built here, and turns a failure to
 * run it into an error of the program.
 */
#include "common/shell.h"

#include "common/console.h"
#include "common/errors.h"
#include "common/files.h"
#include "platform/process.h"

namespace {

constexpr size_t kLongestCommand = 124;

Text InterpreterPath() {
  std::array<char, 128> buffer;
  // Without COMSPEC, the interpreter is sought in the root of the current drive.
  return Text(platform::ReadEnvironment("COMSPEC", buffer).value_or("\\COMMAND.COM"));
}

Text ArgumentsFor(std::string_view command) {
  if (command.empty()) return {};
  // The very longest command leaves no room for the blank, which DOS can do without.
  static_assert(kLongestCommand + 2 == platform::kMaxArguments);
  return Join<Text>(command.size() < kLongestCommand ? "/C " : "/C", command);
}

}  // namespace

void ShellCommand(std::string_view command) {
  if (command.size() > kLongestCommand) Raise(ErrorNumber::kIllegalFunctionCall);
  ShowCursor();
  const platform::DosError error =
      platform::RunChild(InterpreterPath().c_str(), ArgumentsFor(command));
  // Comes before the errors are raised, so that a handler finds the screen taken over again,
  // whatever the child did to it.
  AdoptScreen();
  if (error == platform::DosError::kNoMemory) Raise(ErrorNumber::kOutOfMemory);
  if (error != platform::DosError::kNone) Raise(ErrorNumber::kIllegalFunctionCall);
}

void ShellCommandAtHome(std::string_view command) {
  ReturnHome();
  ShellCommand(command);
  ReturnHome();
}
