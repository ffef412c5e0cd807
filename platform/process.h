// The running program as DOS sees it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/files.h"

namespace platform {

// The value of an environment variable, copied into `buffer` as far as it fits.
std::optional<std::string_view> ReadEnvironment(std::string_view name, std::span<char> buffer);

// The most that fits a child's program segment prefix beside the closing CR.
constexpr int kMaxArguments = 126;

// Runs a program to its end, with the machine given back to DOS meanwhile.
DosError RunChild(const char* path, std::string_view arguments);

// Gives the machine back and ends with exit code 0.
[[noreturn]] void Exit();

bool IsConsoleRedirected();
int LargestFreeBlockBytes();

}  // namespace platform

// The platform's only calls upward.
extern "C" {
[[noreturn]] void ProgramMain();
[[noreturn]] void OnDivideError();
[[noreturn]] void OnOverflow();
}
