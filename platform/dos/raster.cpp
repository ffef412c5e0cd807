// The 256-colour mode has a byte for each pixel. The 16-colour modes have a bit for it in each
// of four planes; there the colour comes from the set/reset register, the bit mask chooses the
// pixels, and a read before each write fills the latches that keep the others.
#include "platform/raster.h"

#include <array>

#include "platform/dos/internal.h"
#include "platform/dos/video_memory.h"

namespace platform {
namespace {

constexpr uint16_t kVideoSegment = 0xA000;
constexpr int kLinearPitch = 320;
constexpr int kPlanarPitch = 80;
constexpr int kGlyphWidth = 8;
constexpr int kTallestGlyph = 16;

constexpr uint16_t kControllerPort = 0x3CE;
enum ControllerRegister { kSetReset = 0, kEnableSetReset = 1, kBitMask = 8 };

bool is_planar;
FarPointer font;
int glyph_height;

void SetController(ControllerRegister index, int value) {
  asm volatile("outw %0, %1" : : "a"(Word(value, index)), "d"(kControllerPort));
}

void SetPlanarColor(uint8_t color) {
  SetController(kSetReset, color);
  // With set/reset enabled for all four planes, the processor's byte no longer matters, only the
  // bit mask.
  SetController(kEnableSetReset, 0x0F);
}

// The BIOS, which scrolls and changes modes, expects the controller as it left it.
void ResetController() {
  SetController(kEnableSetReset, 0);
  SetController(kBitMask, 0xFF);
}

// What is ORed in is just the running row count, since set/reset supplies the colour. LOOP
// decrements before it tests, so rows must be at least 1.
void FillPlanarColumn(int offset, int rows, int mask) {
  SetController(kBitMask, mask);
  asm volatile(
      "pushw %%es\n"
      "movw %w[segment], %%es\n"
      "1: orb %%cl, %%es:(%%di)\n"
      "addw %[pitch], %%di\n"
      "loop 1b\n"
      "popw %%es"
      : "+&D"(offset), "+&c"(rows)
      : [segment] "r"(kVideoSegment), [pitch] "i"(kPlanarPitch)
      : "cc");
}

void FillBytes(int offset, int width, int rows, int pitch, uint8_t value) {
  // Full-width rows lie end to end, so 200 rows of 320 bytes become one run of 64000.
  if (width == pitch) {
    width *= rows;
    rows = 1;
  }
  for (; rows > 0; --rows, offset += pitch) {
    FillFar(kVideoSegment, offset, width, value * 0x0101'0101U);
  }
}

void FillPlanar(const Box& box, uint8_t color) {
  const int rows = box.bottom - box.top + 1;
  int first = box.top * kPlanarPitch + box.left / 8;
  int last = box.top * kPlanarPitch + box.right / 8;
  // For pixels 3 to 12 the masks are 0x1F and 0xF8, right edge included. For 3 to 5, within one
  // byte, 0x1F and 0xFC combine to 0x1C.
  const int first_mask = 0xFF >> box.left % 8;
  const int last_mask = Low(0xFF80 >> box.right % 8);

  SetPlanarColor(color);
  if (first == last) {
    FillPlanarColumn(first, rows, first_mask & last_mask);
  } else {
    // A partial edge byte is drawn by itself and leaves the range; a full one stays in it. Pixels
    // 3 to 12 leave a width of 0.
    if (first_mask != 0xFF) FillPlanarColumn(first++, rows, first_mask);
    if (last_mask != 0xFF) FillPlanarColumn(last--, rows, last_mask);
    SetController(kBitMask, 0xFF);
    FillBytes(first, last - first + 1, rows, kPlanarPitch, 0xFF);
  }
  ResetController();
}

void PlotPlanar(std::span<const Pixel> pixels, uint8_t color) {
  const Pixel* next = pixels.data();
  SetPlanarColor(color);
  // A Pixel must be two 16-bit words, x then y. For x 13 and y 2 the byte is 2 * 80 + 1 = 161, and
  // 0x80 rotated by 13 gives the mask 0x04.
  asm volatile(
      "pushw %%es\n"
      "pushw %[segment]\n"
      "popw %%es\n"
      "1: lodsw\n"  // x
      "movw %%ax, %%cx\n"
      "lodsw\n"  // y
      "imulw %[pitch], %%ax, %%di\n"
      "movw %[leftmost], %%ax\n"
      "rorb %%cl, %%ah\n"
      "outw %%ax, %%dx\n"
      "shrw $3, %%cx\n"
      "addw %%cx, %%di\n"
      "orb %%al, %%es:(%%di)\n"
      "cmpw %w[end], %%si\n"
      "jne 1b\n"
      "popw %%es"
      : "+&S"(next)
      : [end] "b"(next + pixels.size()), "d"(kControllerPort), [segment] "i"(kVideoSegment),
        [pitch] "i"(kPlanarPitch), [leftmost] "i"(Word(0x80, kBitMask))
      : "eax", "ecx", "edi", "cc", "memory");
  ResetController();
}

}  // namespace

// Must follow the mode change, when the BIOS has pointed vector 43h at the new mode's font.
void PrepareRaster(VideoMode mode) {
  constexpr int kGraphicsFontVector = 0x43;
  is_planar = mode != VideoMode::kGraphics320x200;
  font = GetVector(kGraphicsFontVector);
  glyph_height = !is_planar ? 8 : mode == VideoMode::kGraphics640x350 ? 14 : kTallestGlyph;
}

void PlotPixels(std::span<const Pixel> pixels, uint8_t color) {
  // PlotPlanar tests for the end only after a pixel, so an empty span would run past it.
  if (pixels.empty()) return;
  if (is_planar) return PlotPlanar(pixels, color);
  for (const auto [x, y] : pixels) ScatterFar(kVideoSegment, y * kLinearPitch + x, 1, &color, 1);
}

void FillPixels(const Box& box, uint8_t color) {
  if (is_planar) return FillPlanar(box, color);
  FillBytes(box.top * kLinearPitch + box.left, box.right - box.left + 1, box.bottom - box.top + 1,
            kLinearPitch, color);
}

void DrawGlyph(CellAddress cell, char glyph, uint8_t color) {
  std::array<uint8_t, kTallestGlyph> rows;
  ReadFar(Far(font.segment, font.offset + Low(glyph) * glyph_height), rows.data(), glyph_height);
  const int top = cell.row * glyph_height;

  if (is_planar) {
    // The planes of the colour take the glyph's bits, and set/reset clears the others.
    SetController(kSetReset, 0);
    // For colour 5 this is 0x0A: planes 1 and 3 are cleared, 0 and 2 take the bits. The bit mask
    // is 0xFF here, so the cell's background is overwritten too.
    SetController(kEnableSetReset, ~color & 0x0F);
    ScatterFar(kVideoSegment, top * kPlanarPitch + cell.column, kPlanarPitch, rows.data(),
               glyph_height);
    return ResetController();
  }
  // Bits 1010 spread to 0x00010001, and colour 14 makes that 0x000E000E, the first and third
  // pixel. Clear bits write 0.
  for (int y = 0; y < glyph_height; ++y) {
    // The multiplication spreads four bits over four bytes, the leftmost pixel lowest.
    const auto spread = [&](int bits) { return (bits * 0x0804'0201U >> 3 & 0x0101'0101U) * color; };
    const int offset = (top + y) * kLinearPitch + cell.column * kGlyphWidth;
    FillFar(kVideoSegment, offset, 4, spread(rows[y] >> 4));
    FillFar(kVideoSegment, offset + 4, 4, spread(rows[y] & 0x0F));
  }
}

void SetBackdrop(int color) {
  constexpr int kBrown = 6;
  // Colours 8 to 15 become 0x38 to 0x3F. Brown is apart because a plain 6 would show as dark
  // yellow. Palette register 0 alone changes, so nothing is redrawn.
  const int palette_value = color == kBrown ? 0x14 : color < 8 ? color : 0x30 + color;
  CallInterrupt(kVideoBios, {.ax = 0x1000, .bx = Word(palette_value, 0)});
}

}  // namespace platform
