/*
 * Runs DOSBox on a configuration written for one Machine, either in the user's window or on a
 * hidden display. Start lays out a folder with the configuration, the log and the guests' reports,
 * and its callers hold that folder for as long as the process lives. A hidden run also needs the
 * fonts to read the screen, which a short DOSBox run of its own fetches at first use.
 */
#include "emulator/dosbox.h"

#include <csignal>
#include <stdexcept>
#include <thread>

namespace emulator {
namespace {

constexpr const char* kReportFolder = "reports";
constexpr const char* kLogFile = "dosbox.log";

std::string Configuration(const Machine& machine, const Path& report_folder) {
  Settings settings = machine.settings;
  // insert leaves keys that are already there alone, so the machine's own settings win over these
  // defaults.
  settings.insert({{"sdl.output", "surface"},
                   {"sdl.usescancodes", "false"},
                   {"sdl.waitonerror", "false"},
                   {"render.scaler", "none"},
                   {"cpu.core", "normal"},
                   {"cpu.cycles", "fixed 3000"},
                   {"mixer.rate", "44100"},
                   {"midi.mididevice", "none"},
                   {"dos.keyboardlayout", "none"}});
  std::string text;
  for (const auto& [key, value] : settings) {
    // Each setting gets its own section header: "cpu.cycles" becomes [cpu] and then cycles=fixed
    // 3000. A key without a dot would not split.
    const size_t dot = key.find('.');
    text += '[' + key.substr(0, dot) + "]\n" + key.substr(dot + 1) + '=' + value + '\n';
  }

  text += "[autoexec]\n@echo off\n";
  const auto mount = [&](const char* drive, const Path& folder) {
    text += std::string("mount ") + drive + " \"" + absolute(folder).string() + "\" >nul\n";
  };
  mount("c", machine.data_folder);
  mount("d", SUITE_FOLDER);
  mount("e", report_folder);
  mount("g", GUEST_FOLDER);
  text += "path Z:\\;D:\\;G:\\\nc:\n";
  for (const std::string& command : machine.commands) text += command + '\n';
  // Ends DOSBox after the last command, which is what lets AwaitCleanEnd return.
  return text + "exit\n";
}

Process Start(const Machine& machine, const Path& folder, const Environment& environment) {
  // The report folder has to exist before DOSBox starts, as the configuration mounts it as drive
  // E:.
  create_directories(folder / kReportFolder);
  WriteBytes(folder / "dosbox.conf", Configuration(machine, folder / kReportFolder));
  return {{"dosbox", "-conf", folder / "dosbox.conf"}, environment, folder / kLogFile, SIGKILL};
}

void AwaitCleanEnd(Process& dosbox, const Path& folder) {
  // The log goes into the message because its folder is temporary and will be gone when the error
  // is read.
  if (!dosbox.WaitForSuccess())
    throw std::runtime_error("DOSBox failed:\n" + ReadBytes(folder / kLogFile));
}

// From a VGA, whatever adapter the real run has.
std::string FetchFonts() {
  // Declared before the process, and so destroyed after it.
  const TemporaryFolder folder;
  Process dosbox = Start({.data_folder = folder.path(), .commands = {"fonts"}}, folder.path(),
                         {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
  AwaitCleanEnd(dosbox, folder.path());
  return ReadBytes(folder.path() / kReportFolder / "FONTS.BIN");
}

const std::string& Fonts() {
  // Fetched once and then shared by all later calls. If the fetch throws, the next call tries
  // again.
  static const std::string fonts = FetchFonts();
  return fonts;
}

// The recorder asks faster than DOSBox delivers. That leaves gaps of silence, where falling
// behind would make DOSBox raise the pitch.
Environment WithSound(Environment environment, const Path& sound_file) {
  environment.emplace_back("SDL_DISKAUDIODELAY=4");
  environment.push_back(sound_file.empty() ? "SDL_AUDIODRIVER=dummy" : "SDL_AUDIODRIVER=disk");
  environment.push_back("SDL_DISKAUDIOFILE=" + sound_file.string());
  return environment;
}

}  // namespace

void RunInWindow(const Machine& machine) {
  constexpr std::chrono::milliseconds kLookEvery(50);
  const TemporaryFolder folder;
  Process dosbox = Start(machine, folder.path(), {});
  while (!IsAskedToEnd() && dosbox.IsRunning()) std::this_thread::sleep_for(kLookEvery);
  // When we were asked to end, DOSBox may still be running, so its result is neither awaited nor
  // checked.
  if (!IsAskedToEnd()) AwaitCleanEnd(dosbox, folder.path());
}

// Members are set up in the order the class declares them: the folder, the fonts, the display,
// then DOSBox, which needs the display's environment. They go in reverse, so DOSBox goes before
// its display and folder.
HiddenDosBox::HiddenDosBox(const Machine& machine)
    : reader_(Fonts()),
      display_(folder_.path()),
      dosbox_(Start(machine, folder_.path(),
                    WithSound(display_.ClientEnvironment(), machine.sound_file))) {}

void HiddenDosBox::ExpectCleanEnd() { AwaitCleanEnd(dosbox_, folder_.path()); }

std::string HiddenDosBox::ReadReport(const std::string& name) const {
  return ReadBytes(folder_.path() / kReportFolder / name);
}

std::string HiddenDosBox::Log() const { return ReadBytes(folder_.path() / kLogFile); }

}  // namespace emulator
