#include <array>

#include "common/clock.h"
#include "common/frame_cursor_menu.h"
#include "common/framed_page.h"
#include "common/keyboard.h"
#include "common/line_editor.h"
#include "common/shell.h"
#include "diagnostics/tools/tools.h"

namespace diagnostics {
namespace {

constexpr Picture kDosCommandTable =
    uR"(
│ APPEND │ ASSIGN │ ATTRIB │ BACKUP │ BREAK  │ CHDIR  │ CHKDSK │
│  CHCP  │  CLS   │COMMAND │  COMP  │ COPY   │  CTTY  │ DATE   │
│  DEL   │  DIR   │DISKCOMP│DISKCOPY│ EDLIN  │EXE2BIN │FASTOPEN│
│  FC    │ FDISK  │ FIND   │ FORMAT │GRAFTABL│GRAPHICS│ JOIN   │
│ LABEL  │ MKDIR  │ MODE   │ MORE   │ PATH   │ PRINT  │ PROMPT │
│RECOVER │ RENAME │REPLACE │RESTORE │ RMDIR  │  SET   │ SHARE  │
│ SORT   │ SUBST  │  SYS   │ TIME   │ TREE   │ TYPE   │  VER   │
│ VERIFY │  VOL   │ XCOPY  │ PKZIP  │PKUNZIP │ PKLITE │ MSAV   │
│ CALL   │ CHOICE │ ECHO   │BUFFERS │ FILES  │COUNTRY │DBLSPACE│
│ DEBUG  │ DEFRAG │DELTREE │ DOSKEY │DOSSHELL│DRIVPARM│ EDIT   │
│ EMM386 │ EXIT   │ EXPAND │FASTHELP│  CBS   │INTERLNK│INTERSVR│
│ KEYB   │LOADHIGH│LOADFIX │MEMMAKER│ MOVE   │ MSCDEX │ POWER  │
│ SETVER │SMARTDRV│UNDELETE│UNFORMAT│ VSAFE  │ MEMORY │ Menu   │
│ Menu   │ Menu   │ Menu   │ Menu   │ Menu   │ Menu   │ Menu   │
)"_picture;

// Up to here a cell's command word is its label, in small letters. These follow.
constexpr int kFirstOddCell = 89;
constexpr std::array kOddWords = {"mem",  "--------", "----", "-----", "-----",
                                  "----", "----",     "----", "-----"};

constexpr Grid kGrid = {.first_label = {4, 6},
                        .rows = 14,
                        .columns = 7,
                        .row_step = 1,
                        .column_step = 10,
                        .label_width = 8,
                        .cursor = Grid::Cursor::kArrows};
static_assert(kFirstOddCell + kOddWords.size() == kGrid.CellCount());

std::string_view LabelOf(int cell) {
  const std::string_view row = kDosCommandTable.Row(cell / kGrid.columns + 1);
  return {&row[1 + cell % kGrid.columns * (kGrid.label_width + 1)], kGrid.label_width};
}

Text CommandWord(int cell) {
  if (cell >= kFirstOddCell) return Text(kOddWords[cell - kFirstOddCell]);
  Text word(TrimBlanks(LabelOf(cell)));
  for (char& c : word) c = ToSmall(c);
  return word;
}

void PrintDateAndTime() { PrintAt({20, 58}, kPageColor, DateText(), "  ", TimeText()); }

void DrawScreen() {
  SetColor(kPageColor);
  ClearScreen();
  DrawFrame(22, {3, 19});
  PrintAt({2, 7}, "D   O   S         C   O   M   M   A   N   D   S        M   E   N   U");
  PrintAt({20, 4}, "ESC:EXIT, ARROWKEYS:HIGHLIGHT, ENTER:DOS COMMAND");
  PrintAt({21, 4}, "Dos Command Line Switch:");
  PrintDateAndTime();
}

void RunCommand(int cell) {
  MoveCursor({21, 3});
  const Text typed =
      WholeLineInput(kPageWidth - 1, " Enter Dos Switch For Command [Enter:None, ?=List]> ");
  ClearScreen();
  ShellCommand(CommandWord(cell) += typed == "?" ? " /?" : std::string_view(typed));
  ReadKey();
}

// False for Esc. The time runs on while the marker rests on the first cell.
bool ChooseCommand(FrameCursorMenu& cursor) {
  for (;;) {
    const KeyCode key = PollKey();
    if (key == KeyCode::kEnter || key == KeyCode::kEscape) return key == KeyCode::kEnter;
    if (cursor.Move(key) || cursor.Cell() == 0) PrintDateAndTime();
  }
}

}  // namespace

void DosCommandMenu() {
  const auto print_label = [](int cell) { Print(kPageColor, LabelOf(cell)); };
  FrameCursorMenu cursor(kGrid, {4, 7}, print_label);
  for (;;) {
    DrawScreen();
    cursor.Show();
    if (!ChooseCommand(cursor)) return;
    if (IsChoiceWithdrawn()) {
      cursor.GoHome();
    } else {
      RunCommand(cursor.Cell());
    }
  }
}

}  // namespace diagnostics
