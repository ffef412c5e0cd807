/*
 * Lets the user fill in a price estimate over two menus of numbered items, then total it, print it
 * or change its rates. Calculator loops over single keys: HighlightEntry shows where the user is,
 * and Obey carries out the key. The values live in one Estimate that both menus share, so changing
 * menus keeps them. Side screens and error messages overwrite the grid, so the paths through them
 * end in a redraw.
 */
#include "common/clock.h"
#include "common/framed_page.h"
#include "common/keyboard.h"
#include "common/line_editor.h"
#include "common/program.h"
#include "diagnostics/tools/calculator_screens.h"
#include "diagnostics/tools/tools.h"

namespace diagnostics {
namespace {

constexpr Picture kGrid =
    uR"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                                                                              ║
╠═════════════════════════╦══════════════════════════╦═════════════════════════╣
║               :         ║                :         ║              :          ║
║               :         ║                :         ║              :          ║
║               :         ║                :         ║              :          ║
║               :         ║                :         ║              :          ║
║               :         ║                :         ║              :          ║
║               :         ║                :         ║              :          ║
║               :         ║                :         ║              :          ║
║               :         ║                :         ║              :          ║
║               :         ║                :         ║              :          ║
║               :         ║                :         ║              :          ║
║               :         ║                :         ║              :          ║
║               :         ║                :         ╠═════════════════════════╣
║               :         ║                :         ║ Retail Total:           ║
║               :         ║                :         ║ Sales Taxes :           ║
║               :         ║                :         ║ Total Labor :           ║
║               :         ║                :         ║ Parts Cost  :           ║
║               :         ║                :         ║ Total Price :           ║
╠═════════════════════════╩══════════════════════════╩═════════════════════════╣
║                                                                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
)"_picture;

// Indexed by CalculatorMenu.
constexpr std::array kTitles = {
    R"(  Kestrel Ambers Networks Computer Price System\Upgrade Calculator  555-0147  )",
    R"(  Computer Calculator Menu Two : For Systems\Service Call K.A.N.    555-0147  )",
};

constexpr int kStatusRow = 22;
constexpr int kAmountWidth = 9;
constexpr TextColor kHighlightColor{14, 7};
constexpr TextColor kStatusColor{4, 7};

// Holds one estimate and the user's place in it. Drawing reads this state afresh, so a redraw at
// any time restores the menu.
class Calculator {
 public:
  void Run() {
    ScreenReset();
    StartCalculatorMenu(kCalculatorMenuOne);
    while (!is_finished_) {
      HighlightEntry();
      // Capitals let 'p' and 'c' work like 'P' and 'C'.
      Obey(ToCapital(AwaitKey()));
    }
  }

 private:
  int FirstItem() const { return FirstItemOf(active_menu_); }
  int LastItem() const { return LastItemOf(active_menu_); }
  // A reference, so assigning to it moves the highlight of the active menu and leaves the other
  // menu's place alone.
  int& Entry() { return entries_[active_menu_]; }
  // Wraps within the active menu: one step back from its first item gives its last.
  int ItemAt(int distance) { return WrapAround(Entry() + distance, FirstItem(), LastItem()); }

  // Sends both menus back to their first items. DrawCalculatorMenu by itself keeps the places.
  void StartCalculatorMenu(CalculatorMenu menu) {
    entries_ = {1, kItemsPerMenu + 1};
    DrawCalculatorMenu(menu);
  }

  void DrawCalculatorMenu(CalculatorMenu menu) {
    // Must come before the loop, since FirstItem and LastItem go by the active menu.
    active_menu_ = menu;
    SetColor(kPageColor);
    PrintPicture({1, 1}, kGrid);
    for (int number = FirstItem(); number <= LastItem(); ++number) {
      PrintAt(PlaceOf(number).label.Moved(0, -CostItem::kLabelOffset), CostItemOf(number).text);
    }
    PrintAt({2, kPageColumn}, kHighlightColor, kTitles[menu]);
    PrintAt({kStatusRow, kPageColumn}, TextColor{8, 7},
            " Entry #    Date:            Time:              # Units:    F1:Information    ");
    // Date, time and unit count are printed here alone, so they stay as they were at the last
    // redraw.
    PrintAt({kStatusRow, 20}, kStatusColor, DateText());
    PrintAt({kStatusRow, 37}, TimeText());
    PrintAt({kStatusRow, 58}, estimate_.unit_count);
  }

  void Redraw() { DrawCalculatorMenu(active_menu_); }

  static void PrintLabel(int number, TextColor color) {
    PrintAt(PlaceOf(number).label, color, CostItemOf(number).HighlightLabel());
  }

  // Only a neighbour can still be lit, since the longer moves redraw the grid.
  void HighlightEntry() {
    PrintAt({kStatusRow, 10}, kStatusColor, Entry());
    PrintLabel(Entry(), kHighlightColor);
    PrintLabel(ItemAt(-1), kPageColor);
    PrintLabel(ItemAt(+1), kPageColor);
  }

  void Obey(KeyCode key) {
    if (key == KeyOf('P')) return PrintEstimate();
    if (key == KeyOf('C')) return Configure();
    switch (key) {
      case KeyCode::kUp:
      // Needs no redraw: the next turn of Run lights the new entry and dims its neighbours, one of
      // which is the old one.
      case KeyCode::kDown: Entry() = ItemAt(VerticalStep(key)); break;
      case KeyCode::kLeft: return JumpBy(-kItemsPerColumn);
      case KeyCode::kRight: return JumpBy(kItemsPerColumn);
      case KeyCode::kF1: CalculatorInfoScreen(); return Redraw();
      case KeyCode::kTab: return Total();
      case KeyCode::kEnter: return EnterItem();
      case KeyCode::kEscape: return GoBack();
      default: break;
    }
  }

  // Redraws because the old entry is no neighbour of the new one, and HighlightEntry would leave
  // it lit.
  void JumpBy(int items) {
    Entry() = ItemAt(items);
    Redraw();
  }

  // Steps from menu two to menu one, where the user's place is kept, and from menu one out of the
  // calculator.
  void GoBack() {
    if (active_menu_ == kCalculatorMenuTwo) return DrawCalculatorMenu(kCalculatorMenuOne);
    is_finished_ = true;
  }

  void EnterItem() {
    switch (CostItemOf(Entry()).kind) {
      // Restarts both places, while the way back through GoBack keeps them.
      case CostItemKind::kToMenuTwo: return StartCalculatorMenu(kCalculatorMenuTwo);
      case CostItemKind::kToMenuOne: return GoBack();
      case CostItemKind::kConfigure: return Configure();
      default: return AskForValue();
    }
  }

  void AskForValue() {
    MoveCursor(PlaceOf(Entry()).Amount());
    // Goes straight into the estimate; the totals are not worked out until Tab is pressed.
    estimate_.ValueOf(Entry()) = PromptedNumber(kAmountWidth);
  }

  // Leaving with Esc puts both menus back at their first items, and another way out keeps the
  // place. The estimate's values survive either way.
  void Configure() {
    if (CalculatorConfigScreen(estimate_)) return Redraw();
    StartCalculatorMenu(active_menu_);
  }

  // A fault of the printer, or an overflow, must not cost the user the estimate.
  static bool Attempt(FunctionRef<void()> operation) {
    // The trap turns a failure inside the operation into an error number. It is announced over the
    // status row, which is why callers redraw after a false result.
    const ErrorNumber error = ErrorTrap(operation);
    if (Failed(error)) AnnounceError(error, {kStatusRow, kPageColumn}, kPageWidth);
    return !Failed(error);
  }

  void PrintEstimate() {
    Attempt([&] { EstimatePrintout(estimate_, active_menu_); });
    Redraw();
  }

  // A total too wide for its field grows to the left, over the grid. True if one did.
  bool ShowTotals() const {
    constexpr int kFieldWidth = kScreenColumns - kFirstTotal.column;
    bool covers_grid = false;
    for (ScreenPosition at = kFirstTotal;
         const ShortText& total : MaskedTotals(estimate_, "######.##")) {
      const int excess = total.size() - kFieldWidth;
      PrintAt(at.Moved(0, -std::max(excess, 0)), total, Blanks(-excess));
      covers_grid |= excess > 0;
      ++at.row;
    }
    return covers_grid;
  }

  // Shows the totals and waits for one key. Tab clears the estimate, Esc ends the calculator from
  // either menu, and another key is used up just to go on with the estimate kept.
  void Total() {
    bool covers_grid = false;
    if (!Attempt([&] { covers_grid = ShowTotals(); })) return Redraw();
    const KeyCode key = AwaitKey();
    is_finished_ = key == KeyCode::kEscape;
    if (key == KeyCode::kTab) {
      // Resets the whole estimate, so the markup and the tax rate go back to their defaults as
      // well.
      estimate_ = {};
      StartCalculatorMenu(active_menu_);
    } else if (covers_grid) {
      Redraw();
    }
  }

  Estimate estimate_;
  CalculatorMenu active_menu_ = kCalculatorMenuOne;
  // The current item number of each menu, indexed by CalculatorMenu. Numbers run on across the
  // menus, so menu two starts at kItemsPerMenu + 1. The zeros are no valid items, and
  // StartCalculatorMenu must replace them before the first highlight.
  std::array<int, 2> entries_ = {};
  bool is_finished_ = false;
};

}  // namespace

// A new Calculator per call, so an estimate does not outlast the visit.
void UpgradeCostCalculator() { Calculator().Run(); }

}  // namespace diagnostics
