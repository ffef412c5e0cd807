/*
 * Starts the program and brings it to one of two ends: a plain exit to a cleared screen, or last
 * words on a text screen that wait for a key. Breaks and untrapped errors share the second way.
 * `BeginProgram` comes first, since it stores the module name that the error report prints.
 */
#include "common/program.h"

#include "common/clock.h"
#include "common/files.h"
#include "common/keyboard.h"
#include "common/shell.h"
#include "common/sound.h"
#include "platform/keyboard.h"
#include "platform/process.h"

namespace {

std::string_view module_name;

// Whatever was going on, the last words must be readable.
void PrepareLastWords() {
  AbandonFile();
  StopSound();
  if (ScreenMode() != VideoMode::kText80) SetScreenMode(VideoMode::kText80);
  // Read before the window changes and put back after, so that the message goes on where the
  // output stood.
  const ScreenPosition cursor = CursorPosition();
  SetTextWindow(1, kScreenRows);
  PrintAt(cursor, kPlainColor);
}

[[noreturn]] void EndAfterLastWords() {
  if (!platform::IsConsoleRedirected()) {
    PrintLine();
    Print("Hit any key to return to system");
    ShowCursor();
    constexpr int kPauseHundredths = 25;
    // Keys struck in the first quarter of a second are thrown away, so that one typed before the
    // message appeared does not dismiss it.
    for (const Stopwatch pause; pause.Hundredths() < kPauseHundredths;) DiscardKeys();
    AwaitKey();
    PrintLine();
  }
  ShowCursor();
  platform::Exit();
}

}  // namespace

void BeginProgram(std::string_view module) {
  // Only a view is kept, so the characters must outlive every possible report.
  module_name = module;
  AdoptDirectory();
  AdoptScreen();
  SetColor(kPlainColor);
}

void ExitToDos() {
  ScreenReset(kPlainColor);
  // The trap keeps a failing command, say for want of memory, from stopping the exit.
  ErrorTrap([] { ShellCommand("cls"); });
  ShowCursor();
  platform::Exit();
}

void HoldErrorMessage(int beeps) {
  StopSound();
  for (; beeps > 0; --beeps) Beep();
  DiscardKeys();  // they were typed for an operation that has failed
  Wait(2);
  PollKey();
}

void AnnounceError(ErrorNumber error, ScreenPosition where, int width) {
  constexpr TextColor kErrorColor{15, 4};
  const TextColor previous = CurrentColor();
  // The whole field is painted first, so a short text still stands in a full bar.
  PrintAt(where, kErrorColor, Blanks(width));
  PrintAt(where, ' ', ErrorText(error), previous);
  HoldErrorMessage(1);
}

void UntrappedErrorReport(ErrorNumber error, const void* where) {
  PrepareLastWords();
  PrintLine();
  PrintLine(ErrorText(error), " in module ", module_name, " at address ",
            Hexadecimal(reinterpret_cast<uintptr_t>(where) & 0xFFFF, 4));
  EndAfterLastWords();
}

void Break() {
  PrepareLastWords();
  PrintLine("*Break*");
  EndAfterLastWords();
}

void ObeyBreakRequest() {
  if (platform::IsBreakRequested()) Break();
}

void ObeyBreakOrControlC() {
  if (platform::TakeControlC()) Break();
  ObeyBreakRequest();
}
