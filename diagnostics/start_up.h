#pragma once

namespace diagnostics {

[[noreturn]] void StartUp();

}  // namespace diagnostics
