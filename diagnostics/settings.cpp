/*
 * Loads and saves the two files that outlast a run, one for the program's settings and one for the
 * launcher's texts. Each file is a plain sequence of values without names, so reading and writing
 * must follow the same order. Reloading fills in place the structures the caller passes.
 */
#include "diagnostics/settings.h"

#include "common/console.h"
#include "common/files.h"
#include "common/text_record.h"

namespace diagnostics {
namespace {

constexpr const char* kSettingsFile = "prog.dat";
constexpr const char* kLauncherFile = "MENU.DAT";

constexpr std::string_view kBlankCell = "                       ";
constexpr std::array<std::string_view, 3> kLauncherFunctionLabels = {
    "    Enter Menu Name    ",
    "  Enter Menu Command   ",
    "  Save Menu Changes    ",
};

// Fixes the order of the texts for both reading and writing: all names, all commands, then the
// title. Menu is a template parameter so that the same walk serves a const menu when saving.
template <typename Menu, typename Visit>
void ForEachText(Menu& launcher, Visit visit) {
  for (auto& name : launcher.slot_names) visit(name);
  for (auto& command : launcher.slot_commands) visit(command);
  visit(launcher.title);
}

ErrorNumber LoadProgramSettings(ProgramSettings& settings) {
  const ErrorNumber error = LoadRecords(kSettingsFile, [&](RecordReader& reader) {
    settings.cpu_multiplier = reader.ReadNumber();
    settings.cpu_time_divider = reader.ReadNumber();
    settings.graph_divider = reader.ReadNumber();
    settings.menu_foreground = reader.ReadInteger();
    settings.menu_background = reader.ReadInteger();
  });
  // Foreground and background are judged as a pair, so both go back to the defaults, 14 on 1, even
  // if just one is out of range.
  if (!TextColor(settings.menu_foreground, settings.menu_background).IsValid()) {
    settings.menu_foreground = ProgramSettings{}.menu_foreground;
    settings.menu_background = ProgramSettings{}.menu_background;
  }
  // Any other failure returns before the write below, so a file that could not be read is not
  // overwritten.
  if (error != ErrorNumber::kFileNotFound && !IsDamage(error)) return error;
  WriteProgramSettings(settings);
  return ErrorNumber::kNone;
}

ErrorNumber LoadLauncherMenu(LauncherMenu& launcher) {
  for (int cell = 0; cell < LauncherMenu::kCells; ++cell) {
    // Negative for the slots; cells 18, 19 and 20 give 0, 1 and 2, the index of the function's
    // label.
    const int function = cell - LauncherMenu::kSlots;
    launcher.slot_names[cell] = function < 0 ? kBlankCell : kLauncherFunctionLabels[function];
    launcher.slot_commands[cell] = kBlankCell;
  }
  const ErrorNumber error = LoadRecords(kLauncherFile, [&](RecordReader& reader) {
    ForEachText(launcher, [&](Text& text) { text = reader.ReadText(); });
  });
  return SettleLoadError(kLauncherFile, error);
}

}  // namespace

// Both files are loaded even if the first fails. If both fail, the settings' error is the one
// returned.
ErrorNumber ReloadSettings(ProgramSettings& settings, LauncherMenu& launcher) {
  const ErrorNumber settings_error = LoadProgramSettings(settings);
  const ErrorNumber launcher_error = LoadLauncherMenu(launcher);
  return Failed(settings_error) ? settings_error : launcher_error;
}

void WriteProgramSettings(const ProgramSettings& settings) {
  SaveRecords(kSettingsFile, [&](RecordWriter& writer) {
    writer.WriteNumber(settings.cpu_multiplier);
    writer.WriteNumber(settings.cpu_time_divider);
    writer.WriteNumber(settings.graph_divider);
    writer.WriteInteger(settings.menu_foreground);
    writer.WriteInteger(settings.menu_background);
    writer.EndLine();
  });
}

void ClearProgramSettings() { CreateEmptyFile(kSettingsFile); }

void WriteLauncherMenu(const LauncherMenu& launcher) {
  SaveRecords(kLauncherFile, [&](RecordWriter& writer) {
    ForEachText(launcher, [&](const Text& text) {
      writer.WriteText(text);
      writer.EndLine();
    });
  });
}

}  // namespace diagnostics
