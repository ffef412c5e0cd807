// For each operation that writes, every file call in turn is made to fail.
#include "tests/fake_pc/fixture.h"

namespace test {
namespace {

using enum DiskFault::Kind;
using Files = std::map<std::string, std::string>;

struct Operation {
  std::string name;
  bool is_recbook;
  std::string keys;      // that lead up to it
  std::string last_key;  // that sets it off
};

const Files kFilesBefore = {
    {"PROG.DAT", "1,2,3,14,1\r\n"},
    {"MENU.DAT", Repeated("\"old\"\r\n", 43)},
    {"GFIELD.DAT", Repeated("\"old\",", 27) + "1,9\r\n"},
    {"GSTOCK.DAT", Book({"a", "b"})},
};

class FaultSweep : public FakePcTest, public testing::WithParamInterface<Operation> {
 protected:
  void Start() { GetParam().is_recbook ? StartRecbook() : StartDiagnostics(); }

  // Restores the files and starts afresh, so no run inherits damage from the one before. The fault
  // is set only after the leading keys, which makes call 1 the first file call that the last key
  // causes. Without a fault this is the clean run.
  void Perform(std::optional<DiskFault> fault) {
    pc.disk.files = kFilesBefore;
    Start();
    pc.Type(GetParam().keys);
    // Tones from the way there must not count towards the single 800 that is expected later.
    pc.notes.clear();
    pc.disk.SetFault(fault);
    pc.Type(GetParam().last_key);
    pc.Pass(1100ms);  // the benchmark pauses before it saves
  }

  void ExpectUserIsToldAndProgramGoesOn(const DiskFault& fault) {
    EXPECT_THAT(pc.Pitches(), ElementsAre(800));
    EXPECT_THAT(Screen(), testing::ContainsRegex(fault.kind == kFull ? "Disk full|access error"
                                                                     : "Disk not ready"));
    pc.disk.SetFault(std::nullopt);
    // With the fault gone, the message must give way within 2100 ms to a screen that offers Esc,
    // without a key being pressed.
    pc.Pass(2100ms);
    EXPECT_FALSE(pc.HasEnded());
    EXPECT_THAT(Screen(), testing::ContainsRegex("ESC:EXIT|ESC: Exit|ESC:Main Menu"));
  }

  // Restarts before looking, so whatever the program does at its start to finish or undo a broken
  // save is included. A file may hold the old content if the fault struck; otherwise it must hold
  // what the clean run left.
  void ExpectOldOrNewAfterRestart(const Files& done, bool may_be_old) {
    pc.disk.SetFault(std::nullopt);
    Start();
    for (const auto& [name, old_content] : kFilesBefore) {
      const std::string& content = File(name);
      EXPECT_TRUE(content == done.at(name) || (may_be_old && content == old_content))
          << name << ": " << content;
    }
  }
};

TEST_P(FaultSweep, LeavesTheOldContentOrTheNew) {
  Perform(std::nullopt);
  const Files done = pc.disk.files;
  const int calls = pc.disk.CallsSinceFaultWasSet();
  // An operation that wrote nothing would let the sweep pass without testing anything.
  ASSERT_NE(done, kFilesBefore);
  ASSERT_EQ(done.size(), kFilesBefore.size());

  // The clean run tells how many calls to go through: with 5 calls, and 7 faults for each, the
  // operation runs 35 more times.
  for (int call = 1; call <= calls && !HasFailure(); ++call) {
    for (const DiskFault& fault : {DiskFault{kFull, call, false},
                                   {kFull, call},
                                   {kRefusal, call, false},
                                   {kRefusal, call},
                                   {kLostBuffer, call, false},
                                   {kLostBuffer, call},
                                   {kPowerCut, call}}) {
      SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault.kind) << " at call "
                                      << call << (fault.lasts ? " and after" : ""));
      Perform(fault);
      // Read at once, because the check below sets the fault to none. After a power cut no message
      // is expected.
      const bool has_struck = pc.disk.HasFaultStruck();
      if (has_struck && fault.kind != kPowerCut) ExpectUserIsToldAndProgramGoesOn(fault);
      ExpectOldOrNewAfterRestart(done, has_struck);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Writes, FaultSweep,
    testing::Values(Operation{"Colors", false, main_menu::kColorChart + "{Down}{Enter}", "{Esc}"},
                    Operation{"BenchmarkInputs", false,
                              main_menu::kBenchmark + Choose(1, 1) + "{Right}", "{Enter}"},
                    Operation{"Launcher", false, main_menu::kLauncher + "{F2}new{Enter}{Up}{Left}",
                              "{Enter}"},
                    Operation{"Captions", true, book_menu::kFields, "{F3}"},
                    Operation{"EnterRecord", true, book_menu::kEnter + "new{Enter 26}", "{Enter}"},
                    Operation{"EditRecord", true, book_menu::kEdit + "{Enter 3}new", "{Enter}"},
                    Operation{"DeleteRecord", true, book_menu::kDeleteOne, "{Enter}"}),
    [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace test
