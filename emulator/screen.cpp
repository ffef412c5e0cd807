/*
 * Turns the cells of a text screen into UTF-8 and matches colours to the text palette.
 */
#include "emulator/screen.h"

#include <algorithm>

#include "common/code_page.h"

namespace emulator {

std::string TextScreen::Read(int row, int column, int length) const {
  std::string glyphs;
  // Stops at the right edge, so the default length of 80 also suits a screen of 40 columns.
  for (; length > 0 && column <= columns; --length) glyphs += At(row, column++).glyph;
  std::string text = ToUtf8(glyphs);
  // In a blank row nothing is found, and npos + 1 wraps to 0, which erases it all.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string TextScreen::Text() const {
  std::string text;
  for (int row = 1; row <= kRows; ++row) text += Read(row) + '\n';
  return text;
}

std::string ToUtf8(std::string_view glyphs) {
  std::string text;
  for (const unsigned char glyph : glyphs) {
    const char16_t c = kCodePage437[glyph];
    // Each further byte carries six bits: é, U+00E9, becomes C3 A9.
    const auto tail = [&](int shift) { return static_cast<char>(0x80 | (c >> shift & 0x3F)); };
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += {static_cast<char>(0xC0 | c >> 6), tail(0)};
    } else {
      text += {static_cast<char>(0xE0 | c >> 12), tail(6), tail(0)};
    }
  }
  return text;
}

int TextColorOf(Rgb color) {
  const auto distance = [&](Rgb other) {
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
      sum += std::abs(static_cast<int>(color >> shift & 0xFF) -
                      static_cast<int>(other >> shift & 0xFF));
    }
    return sum;
  };
  // Of two equally near colours the first in the palette wins.
  return static_cast<int>(std::ranges::min_element(kTextPalette, {}, distance) -
                          kTextPalette.begin());
}

}  // namespace emulator
