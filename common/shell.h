#pragma once

#include <string_view>

// Has the command interpreter run `command`, or the user's commands if it is empty, and waits.
// Too little memory is "Out of memory"; a command too long, or no interpreter, is "Illegal
// function call". How the command itself fared is for the interpreter to say.
void ShellCommand(std::string_view command);

// For a command that names the program's own files: it starts in their directory, and cannot
// leave us in another.
void ShellCommandAtHome(std::string_view command);
