#include "platform/display.h"

#include "platform/dos/internal.h"
#include "platform/dos/video_memory.h"

namespace platform {
namespace {

constexpr int kGreyText80 = 0x02;
constexpr int kMonochromeText = 0x07;
constexpr uint16_t kHiddenCursor = 0x2000;

struct TextBuffer {
  bool monochrome;
  uint16_t segment;  // of the active page
  uint8_t page;
  uint8_t columns;
  uint16_t cursor_shape;
} buffer;

Registers CallVideo(const Registers& in) { return CallInterrupt(kVideoBios, in); }

int BiosMode() { return Low(CallVideo({.ax = 0x0F00}).ax) & 0x7F; }

// Asks the BIOS where the text is, and hides the cursor.
CellAddress LocateBuffer() {
  const Registers state = CallVideo({.ax = 0x0F00});
  buffer.monochrome = Peek<uint16_t>(Far(kBiosData, 0x63)) == 0x3B4;
  buffer.segment =
      (buffer.monochrome ? 0xB000 : 0xB800) + Peek<uint16_t>(Far(kBiosData, 0x4E)) / 16;
  buffer.page = High(state.bx);
  buffer.columns = High(state.ax);

  const Registers cursor = CallVideo({.ax = 0x0300, .bx = Word(buffer.page, 0)});
  // An old BIOS reports the colour adapter's shape for the monochrome one too.
  const uint16_t usual_shape = buffer.monochrome ? 0x0B0C : 0x0607;
  const bool is_credible = (cursor.cx & kHiddenCursor) == 0 && cursor.cx != 0x0607;
  buffer.cursor_shape = is_credible ? cursor.cx : usual_shape;
  HideCursor();
  return {.row = High(cursor.dx), .column = Low(cursor.dx)};
}

// An old BIOS accepts any mode number, so the adapter is asked first.
bool AdapterHas(VideoMode mode) {
  if (mode == VideoMode::kText80) return true;
  if (buffer.monochrome) return false;
  if (mode == VideoMode::kText40) return true;

  const Registers display = CallVideo({.ax = 0x1A00});
  const bool is_vga_or_mcga = Low(display.ax) == 0x1A && Low(display.bx) >= 0x07;
  if (mode == VideoMode::kGraphics320x200) return is_vga_or_mcga;
  if (is_vga_or_mcga) return Low(display.bx) <= 0x08;  // the MCGA has no planes
  if (mode == VideoMode::kGraphics640x480) return false;

  // The EGA needs more than 64 KB for 16 colours, and the enhanced monitor for 350 lines.
  const Registers ega = CallVideo({.ax = 0x1200, .bx = 0x0010});
  const int switches = ega.cx & 0x0F;
  return Low(ega.bx) != 0x10 && Low(ega.bx) > 0 && (switches == 0x03 || switches == 0x09);
}

void CallModeSet(VideoMode mode) {
  CallVideo({.ax = Word(0x00, buffer.monochrome ? kMonochromeText : static_cast<int>(mode))});
}

// DOSBox can lose, on its display, pixels that are drawn in the frame of a mode change.
void WaitForNextFrame() {
  constexpr int kStatusPort = 0x3DA;
  constexpr uint8_t kInRetrace = 0x08;
  constexpr int kMostReadings = 100'000;
  for (const uint8_t awaited : {uint8_t{0}, kInRetrace}) {
    for (int i = 0; i < kMostReadings && (InPort(kStatusPort) & kInRetrace) != awaited;) ++i;
  }
}

}  // namespace

CellAddress AdoptTextScreen() {
  const CellAddress cursor = LocateBuffer();
  const int mode = BiosMode();
  const bool is_text80 = mode == kGreyText80 || mode == kMonochromeText ||
                         mode == static_cast<int>(VideoMode::kText80);
  // Before the EGA the BIOS leaves the last row's number at 0.
  if (is_text80 && buffer.columns == 80 && Peek<uint8_t>(Far(kBiosData, 0x84)) < kTextRows) {
    return cursor;
  }
  CallModeSet(VideoMode::kText80);
  return LocateBuffer();
}

bool SetVideoMode(VideoMode mode) {
  if (!AdapterHas(mode)) return false;
  CallModeSet(mode);
  LocateBuffer();
  if (IsGraphics(mode)) {
    PrepareRaster(mode);
    WaitForNextFrame();
  }
  return true;
}

bool IsMonochrome() { return buffer.monochrome; }

void WriteCells(int first_cell, std::string_view glyphs, uint8_t attribute) {
  int offset = first_cell * 2;
  const char* next = glyphs.data();
  size_t count = glyphs.size();
  int cell = attribute << 8;
  asm volatile(
      "jcxz 2f\n"
      "pushw %%es\n"
      "movw %w[segment], %%es\n"
      "1: lodsb\n"
      "stosw\n"
      "loop 1b\n"
      "popw %%es\n"
      "2:"
      : "+&D"(offset), "+&S"(next), "+&c"(count), "+&a"(cell)
      : [segment] "r"(buffer.segment)
      : "memory");
}

void FillCells(int first_cell, int count, char glyph, uint8_t attribute) {
  FillFar(buffer.segment, first_cell * 2, count * 2, Word(attribute, glyph) * 0x0001'0001U);
}

void SaveCells(std::span<uint16_t> cells) {
  ReadFar(Far(buffer.segment, 0), cells.data(), cells.size_bytes());
}

void RestoreCells(std::span<const uint16_t> cells) {
  ScatterFar(buffer.segment, 0, 1, reinterpret_cast<const uint8_t*>(cells.data()),
             cells.size_bytes());
}

void ScrollUp(int top_row, int bottom_row, uint8_t attribute) {
  CallVideo({.ax = 0x0601,
             .bx = Word(attribute, 0),
             .cx = Word(top_row, 0),
             .dx = Word(bottom_row, buffer.columns - 1)});
}

void SetBorder(int color) {
  if (!buffer.monochrome) CallVideo({.ax = 0x0B00, .bx = Word(0, color)});
}

void ShowCursor(CellAddress where) {
  CallVideo({.ax = 0x0200, .bx = Word(buffer.page, 0), .dx = Word(where.row, where.column)});
  CallVideo({.ax = 0x0100, .cx = buffer.cursor_shape});
}

void HideCursor() { CallVideo({.ax = 0x0100, .cx = kHiddenCursor}); }

}  // namespace platform
