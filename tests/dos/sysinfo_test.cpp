/*
 * Checks the six information screens against DOSBox machines whose hardware is set by
 * configuration. Each parameter boots one machine, gathers the text of all six screens into one
 * string and searches it for the readings that its settings should produce. A second round must
 * give the same string, so visiting the screens may not alter what they report.
 */
#include "tests/dos/fixture.h"

namespace test {
namespace {

using namespace main_menu;

// One machine and what it must show. `has_sound_blaster` comes last because it has a default,
// which lets most entries leave it out.
struct Configuration {
  std::string name;
  Settings settings;
  std::vector<std::string> expected;
  bool has_sound_blaster = true;
};

class Readings : public DosTest, public testing::WithParamInterface<Configuration> {
 protected:
  // Waits for a reading on each screen before copying it, so that a half-drawn screen is not
  // taken. The measured speed is checked and cut out, because two rounds could not be compared
  // with it in place.
  std::string VisitAllSix() {
    const std::pair<std::string, const char*> screens[] = {
        {kComputer, "Keyboard Type     : Enhanced"}, {kMemory, "VCPI Installed      : no"},
        {kVideo, "VESA Support Installed :"},        {kDrives, "Z:      Fixed Disk"},
        {kDosVersions, "DOS Version    : 5.00"},     {kNetwork, "Shell Installed    : no"}};
    std::string all;
    for (const auto& [cell, reading] : screens) {
      all += TypeAndWaitFor(cell, reading).Text();
      pc->Type(" ");
    }
    // The speed is a measurement, and may differ by the timer's last count.
    const size_t speed = all.find("Speed   : ") + 10;
    // The label is 10 characters long, so `speed` points just behind it; stoi skips blanks and
    // stops at the first character that is not part of the number.
    EXPECT_GT(std::stoi(all.substr(speed)), 0);
    return all.erase(speed, 10);
  }
};

TEST_P(Readings, FollowTheEmulatedMachine) {
  StartDiagnostics({}, GetParam().settings);
  const std::string readings = VisitAllSix();
  for (const std::string& expected : GetParam().expected)
    EXPECT_THAT(readings, HasSubstr(expected));
  // Compares in both directions: a card that is reported without being expected fails as well as
  // one that is missed.
  EXPECT_EQ(readings.find("SoundBlaster installed") != std::string::npos,
            GetParam().has_sound_blaster);
  EXPECT_EQ(VisitAllSix(), readings);
}

// The base address decides whether the card is found: at 240 it must be reported, at 260 it must
// not. With XMS switched off the version line has to end right after its colon. GoogleTest puts
// the names into the test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Machines, Readings,
    testing::Values(
        Configuration{"PentiumVga",
                      {{"cpu.cputype", "pentium_slow"}},
                      {": Pentium", ": Internal", ": Real", "VGA - Video", ": Color", ": 2048K",
                       "Total EMS Memory    : 16384K", "XMS Version               : 3.00"}},
        Configuration{"Ega486",
                      {{"dosbox.machine", "ega"},
                       {"cpu.cputype", "486_slow"},
                       {"dos.ems", "false"},
                       {"sblaster.sbbase", "240"}},
                      {": 80486DX", "EGA - Enhanced", "Total EMS Memory    : 0K"}},
        Configuration{
            "Cga",
            {{"dosbox.machine", "cga"}, {"dos.xms", "false"}, {"sblaster.sbtype", "none"}},
            {"CGA - Color", "XMS Version               :\n"},
            false},
        Configuration{"Hercules",
                      {{"dosbox.machine", "hercules"}, {"sblaster.sbbase", "260"}},
                      {"HGA - Hercules", "Press any key for the main menu"},
                      false}),
    [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace test
