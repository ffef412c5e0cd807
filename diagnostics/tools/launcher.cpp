/*
 * Shows a grid of slots the user has named, and runs the DOS command kept under the one chosen.
 * Launcher redraws the page and hands each round to ObeyUser, whose Next says whether to draw
 * again, go back to the first cell or leave. The cells after the slots are functions: two open
 * editors on the same slots' names and commands, and one writes the menu out. The editors and F2
 * change the caller's LauncherMenu in memory at once, and in this code only the save cell calls
 * WriteLauncherMenu.
 */
#include "common/frame_cursor_menu.h"
#include "common/framed_page.h"
#include "common/line_editor.h"
#include "common/shell.h"
#include "diagnostics/tools/choice_page.h"
#include "diagnostics/tools/tools.h"

namespace diagnostics {
namespace {

constexpr HelpPage kInformationPage = {
    .title = "",
    .lines = R"(
        Program Information, (18 Option Programable Shell Menu Ver 1.0)
------------------------------------------------------------------------------
  Use the arrow keys to select the program of your choice, (After you have
 programed in the program you would like to shell to (Launch)). To program
 this program, use the arrow keys, and highlight the <Enter Menu Name> option
 then press <enter>, then highlight the menu slot you which to use, press
 <enter> and enter your menu name, then press <ESC> to exit the name menu.
 Do the same for the command string using the <enter menu command> command,
 making sure to pick the same menu slot you used for the programed name.
  Examples of dos shell commands: MEM for memory, Ver For Version, DIR for
 directories, followed by any of the DIR Switches or file types (Dir *.exe)
 Format a: to format floppies, edit for the editor, etc. Any of the above
 dos commands can be used along with many more.
  If your path statement dos not include the directory of the program your
 program is in, then include the path to your program in the command string.
 (C:\dos\mem). As noted above, dos commands as well as com, exe, and bat
 files can be used to shell to. Making it almost unlimited as to what you
 can shell to, use your dos editor to write batch files for more complex
 tasks. MAKE SURE TO SAVE YOUR WORK WITH THE SAVE MENU OPTION (UPDATES OK).
)",
    .bottom_row = 23,
};

// The print callbacks index the menu's texts with the cell numbers the cursor hands them, so the
// grid must not have more cells than the menu.
static_assert(kChoiceGrid.CellCount() == LauncherMenu::kCells);

// The functions are numbered on from the last slot, so `cell < kSlots` is enough to tell a slot
// from a function.
enum FunctionCell { kNameCell = LauncherMenu::kSlots, kCommandCell, kSaveCell };

constexpr TextColor kFrameColor{15, 1};
constexpr TextColor kAccentColor{11, 1};

// What tells the launcher's grid and those of its two editors apart.
struct GridStyle {
  TextColor heading_color;
  TextColor hint_color;
  int8_t hint_column;
  const char* hint;
  TextColor cursor_color;
  TextColor cell_color;
};

constexpr GridStyle kLauncherStyle = {
    .heading_color = kAccentColor,
    .hint_color = {10, 1},
    .hint_column = kPageColumn,
    .hint = "  F1:Info, F2:Menu Name, Arrow Keys: Menu, Enter:Programs/Launches Program. ",
    .cursor_color = {14, 1},
    .cell_color = {15, 7},
};

constexpr GridStyle kNameEditorStyle = {
    .heading_color = kFrameColor,
    .hint_color = kAccentColor,
    .hint_column = 22,
    .hint = " Hit <Enter> To Enter Menu Name ",
    .cursor_color = kAccentColor,
    .cell_color = kPageColor,
};

constexpr GridStyle kCommandEditorStyle = {
    .heading_color = kFrameColor,
    .hint_color = kAccentColor,
    .hint_column = 20,
    .hint = " Hit <Enter> to Enter Command Line String...",
    .cursor_color = {4, 1},
    .cell_color = kPageColor,
};

// Where a step leads: the launcher with its cursor where it was, or back on the first cell.
enum class Next { kRedraw, kRestart, kLeave };

// Comes before cursor.Show(), which prints the cells over the page drawn here. The heading may be
// a title the user typed, and is cut to the page's width.
void DrawScreen(const GridStyle& style, std::string_view heading) {
  DrawChoicePage(kFrameColor);
  PrintAt({2, kPageColumn}, style.heading_color, First(heading, kPageWidth));
  PrintAt({21, style.hint_column}, style.hint_color, style.hint);
}

// A long text is not cut; the cells after it cover what runs onto them.
void PrintCell(const GridStyle& style, std::string_view text) {
  // The blanks pad a short text so that it covers what stood in the cell. For a long one the count
  // turns negative, 20 characters in a width of 16 giving -4, and Blanks must take that as none.
  Print(style.cell_color, text, Blanks(kChoiceGrid.label_width - static_cast<int>(text.size())));
}

Text AskForLine(ScreenPosition where, int width) {
  MoveCursor(where);
  return WholeLineInput(width, ">", Quotes::kRefused);
}

// Lets the user choose one slot and type its text anew. kRestart if the choice was withdrawn.
Next EditOneSlot(const GridStyle& style, std::string_view heading, LauncherMenu::CellTexts& texts,
                 bool shows_texts) {
  // The lambda looks into `texts` at every drawing, so the second Show below prints the chosen
  // slot as already emptied. Without shows_texts the cells come out blank, and serve only to pick
  // a slot.
  const auto print_cell = [&](int cell) {
    PrintCell(style, shows_texts ? texts[cell] : std::string_view());
  };
  FrameCursorMenu cursor(kChoiceGrid, style.cursor_color, print_cell);
  DrawScreen(style, heading);
  cursor.Show();
  // Both results that are not kRestart close the command editor, so leaving without a choice gives
  // kRedraw, and only a withdrawn choice opens it again.
  if (!cursor.Choose()) return Next::kRedraw;
  if (IsChoiceWithdrawn()) return Next::kRestart;
  // The cursor can also stand on a function cell here. Choosing one edits nothing and closes the
  // editor.
  if (const int cell = cursor.Cell(); cell < LauncherMenu::kSlots) {
    texts[cell] = "";  // a long one has run on beyond its cell
    DrawScreen(style, heading);
    cursor.Show();
    // The answer replaces the old text whatever it is. Nothing is kept to go back to, since the
    // slot was emptied before the question.
    texts[cell] = AskForLine(kChoiceGrid.LabelOf(cell), kChoiceGrid.label_width);
  }
  return Next::kRedraw;
}

// Does not ask again after a withdrawn choice: kRestart passes through RunCell and ObeyUser up to
// Launcher, which puts its own cursor back on the first cell.
Next LauncherNameEditor(LauncherMenu& launcher) {
  constexpr std::string_view kHeading =
      "   KESTREL    AMBER    NETWORKS    MENU    CONFIGURATION   MENU   555-0147";
  return EditOneSlot(kNameEditorStyle, kHeading, launcher.slot_names, false);
}

// Repeats a withdrawn choice by itself, with a new cursor each time. RunCell then reports kRedraw,
// so the launcher's cursor stays on the command cell.
void LauncherCommandEditor(LauncherMenu& launcher) {
  constexpr std::string_view kHeading =
      "   K E S T R E L      A M B E R      N E T W O R K S      5 5 5 - 0 1 4 7";
  while (EditOneSlot(kCommandEditorStyle, kHeading, launcher.slot_commands, true) ==
         Next::kRestart) {
  }
}

// The command writes over the cleared screen, and RunCell's kRedraw brings the menu back once
// ShellCommand returns.
void Launch(std::string_view command) {
  ClearScreen();
  PrintLine("Type Exit For Main Menu....");
  ShellCommand(command);
}

Next RunCell(int cell, LauncherMenu& launcher) {
  switch (cell) {
    case kNameCell: return LauncherNameEditor(launcher);
    case kCommandCell: LauncherCommandEditor(launcher); break;
    case kSaveCell: WriteLauncherMenu(launcher); break;
    // Whatever is not a function cell is a slot, and its number is also the index of its command.
    default: Launch(launcher.slot_commands[cell]);
  }
  return Next::kRedraw;
}

Next ObeyUser(FrameCursorMenu& cursor, LauncherMenu& launcher) {
  for (;;) {
    switch (cursor.Navigate()) {
      case KeyCode::kF1: ShowHelpPage(kInformationPage); return Next::kRestart;
      case KeyCode::kF2:
        // The title is typed on row 21, where the hint stands, so the page has to be drawn again
        // afterwards.
        launcher.title = AskForLine({21, kPageColumn}, kPageWidth);
        return Next::kRedraw;
      case KeyCode::kEscape: return Next::kLeave;
      case KeyCode::kEnter:
        // Asked before RunCell, so a withdrawn choice neither launches nor saves anything.
        return IsChoiceWithdrawn() ? Next::kRestart : RunCell(cursor.Cell(), launcher);
      default: break;
    }
  }
}

}  // namespace

void Launcher(LauncherMenu& launcher) {
  const auto print_name = [&](int cell) { PrintCell(kLauncherStyle, launcher.slot_names[cell]); };
  FrameCursorMenu cursor(kChoiceGrid, kLauncherStyle.cursor_color, print_name);
  // The first round counts as a restart, which puts the cursor on the first cell. The cursor is
  // made outside the loop so that it keeps its place through a kRedraw.
  for (Next next = Next::kRestart; next != Next::kLeave; next = ObeyUser(cursor, launcher)) {
    DrawScreen(kLauncherStyle, launcher.title);
    if (next == Next::kRestart) cursor.GoHome();
    cursor.Show();
  }
  ShellCommand("cls");
}

}  // namespace diagnostics
