// For tests of the real executables, in DOSBox, with real key presses.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "emulator/operator.h"
#include "tests/programs.h"

namespace test {

using emulator::Image;
using emulator::Settings;
using emulator::TextScreen;
using testing::HasSubstr;

class DosTest : public testing::Test {
 protected:
  void Boot(const std::vector<std::string>& commands, const Settings& settings = {},
            const emulator::Path& sound_file = {}) {
    pc.emplace(emulator::Machine{data.path(), commands, settings, sound_file});
  }

  // Runs `first`, and then the diagnostics program up to its menu.
  void StartDiagnostics(std::vector<std::string> first = {}, const Settings& settings = {}) {
    first.emplace_back("diagnost");
    Boot(first, settings);
    pc->WaitFor(main_menu::kTitle);
  }

  TextScreen TypeAndWaitFor(const std::string& keys, std::string_view text) {
    pc->Type(keys);
    return pc->WaitFor(text);
  }

  std::string File(const std::string& name) const {
    return emulator::ReadBytes(data.path() / name);
  }

  emulator::TemporaryFolder data;
  std::optional<emulator::Operator> pc;
};

}  // namespace test
