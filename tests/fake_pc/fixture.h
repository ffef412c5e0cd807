/*
 * Runs either program on one fake PC, which a test then drives by keys and examines through its
 * screen, disk and child commands.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/errors.h"
#include "diagnostics/start_up.h"
#include "recbook/start_up.h"
#include "tests/fake_pc/fake_pc.h"
#include "tests/programs.h"

namespace test {

using namespace std::chrono_literals;
using fake::DiskFault;
using fake::DosError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class FakePcTest : public testing::Test {
 protected:
  void StartDiagnostics() { pc.Start(diagnostics::StartUp); }

  // Starts the diagnostics program and chooses a cell of its main menu.
  void Open(const std::string& cell) {
    StartDiagnostics();
    pc.Type(cell);
  }

  // The edition is held by reference while the program runs, so a caller must not pass a
  // temporary.
  void StartRecbook(char letter = 'g', const recbook::Edition& edition = recbook::kCurrentEdition) {
    pc.Start([letter, &edition] { recbook::StartDatabase(letter, edition); });
  }

  std::string Screen() const { return pc.Screen().Text(); }
  // Indexing adds a missing file as an empty one, so a mere look changes the disk.
  std::string& File(const std::string& name) { return pc.disk.files[name]; }

  // The last command that the interpreter was given.
  std::string LastCommand() const {
    // Skips "/C" and the blank behind it: "/C del x" gives "del x".
    return pc.children.empty() ? "" : pc.children.back().substr(pc.children.back().find("/C") + 3);
  }

  fake::FakePc pc;
};

}  // namespace test
