/*
 * Recovers the text of a screen from its pixels. The constructor files the bit rows of each glyph
 * under its cell height; Read works out the cell size and has ReadAs cut the image into cells.
 * Recognize reduces a cell to bits and looks them up, and what matches no glyph ends as two halves
 * of plain colour. The tables are filled only during construction.
 */
#include "emulator/screen_reader.h"

#include <algorithm>
#include <stdexcept>

#include "common/code_page.h"

namespace emulator {
namespace {

constexpr int kGlyphWidth = 8;
constexpr int kCursorRows = 4;

// The most frequent colour of a rectangle.
Rgb MainColor(const Image& image, int left, int top, int width, int height) {
  std::map<Rgb, int> counts;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) ++counts[image.At(x, y)];
  }
  // Thin lines would vanish against the ground, so that must nearly fill a place to win it.
  const Rgb ground = image.pixels.back();
  // In half a cell of 8 x 16, 56 pixels of ground count as 7 and lose to a line of 8.
  counts[ground] /= 8;
  return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })
      ->first;
}

Cell HalfBlocks(const Image& image, int left, int top, int width, int height) {
  const Rgb upper = MainColor(image, left, top, width, height / 2);
  const Rgb lower = MainColor(image, left, top + height / 2, width, height / 2);
  // The upper half block shows its foreground above and its background below; where both are equal
  // a blank will do.
  return {upper == lower ? ' ' : u'▀'_pc, upper, lower};
}

}  // namespace

ScreenReader::ScreenReader(const std::string& fonts) {
  // One byte holds the 8 pixels of a row, so the three fonts take 9728 bytes.
  if (fonts.size() != 256 * (8 + 14 + 16)) throw std::runtime_error("the fonts are not whole");
  size_t start = 0;
  for (const int height : {8, 14, 16}) {
    // From the blank on first, since the earlier glyph wins where two look alike.
    for (int i = 0; i < 256; ++i) {
      const int code = (i + ' ') % 256;
      const std::string rows = fonts.substr(start + code * height, height);
      Learn(height, rows, static_cast<char>(code));
      if (height != 8) continue;
      std::string doubled;  // as the CGA's text is shown
      for (const char row : rows) doubled.append(2, row);
      Learn(16, doubled, static_cast<char>(code));
    }
    start += 256 * height;
  }
}

void ScreenReader::Learn(int height, const std::string& rows, char glyph) {
  // emplace leaves an existing entry alone, which is how the earlier glyph wins. The shortened key
  // cannot clash with a full one of the same height, as their lengths differ.
  glyphs_[height].emplace(rows, glyph);
  glyphs_[height].emplace(rows.substr(0, height - kCursorRows), glyph);
}

// Looks at the top `rows` of a cell, which may hold two colours at most.
std::optional<Cell> ScreenReader::Recognize(const Image& image, int left, int top, CellShape shape,
                                            int rows) const {
  // The corner pixel is taken for the background. If a glyph covers that corner the bits come out
  // inverted, hence the second search below.
  const Rgb first = image.At(left, top);
  Rgb other = first;
  std::string bits(rows, 0);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < kGlyphWidth; ++x) {
      // A cell 16 pixels wide shows each glyph pixel twice, so every second one is read.
      const Rgb pixel = image.At(left + x * (shape.width / kGlyphWidth), top + y);
      if (pixel == first) continue;
      if (other != first && other != pixel) return std::nullopt;
      other = pixel;
      bits[y] = static_cast<char>(bits[y] | 0x80 >> x);
    }
  }
  const auto& known = glyphs_.at(shape.height);
  if (const auto found = known.find(bits); found != known.end())
    return Cell{found->second, other, first};
  for (char& row : bits) row = static_cast<char>(~row);
  if (const auto found = known.find(bits); found != known.end())
    return Cell{found->second, first, other};
  return std::nullopt;
}

TextScreen ScreenReader::ReadAs(const Image& image, CellShape shape, int& glyphs_found) const {
  TextScreen screen = {.columns = shape.columns, .cells = {}};
  for (int top = 0; top < TextScreen::kRows * shape.height; top += shape.height) {
    for (int left = 0; left < shape.columns * shape.width; left += shape.width) {
      std::optional<Cell> cell = Recognize(image, left, top, shape, shape.height);
      if (!cell && shape.height > 8)
        cell = Recognize(image, left, top, shape, shape.height - kCursorRows);
      // Blanks do not count, because an empty area looks blank at either width and says nothing
      // about the columns.
      if (cell && cell->glyph > ' ') ++glyphs_found;
      screen.cells.push_back(cell ? *cell
                                  : HalfBlocks(image, left, top, shape.width, shape.height));
    }
  }
  return screen;
}

TextScreen ScreenReader::Read(const Image& image) const {
  TextScreen best;
  // 400 lines give cells of 16 rows, 350 give 14 and 200 give 8. An image too small for text, or
  // empty, yields a blank screen.
  const int height = image.height / TextScreen::kRows;
  if (image.width < 320 || height < 8) return best;

  if (!glyphs_.contains(height)) {  // 640 x 480, where the suite shows no text
    for (int i = 0; Cell & cell : best.cells) {
      // Multiplying before dividing spreads the lines left over: of 480, the last row starts at
      // 460 and not at 24 * 19 = 456.
      const int top = i / best.columns * image.height / TextScreen::kRows;
      const int width = image.width / best.columns;
      cell = HalfBlocks(image, i++ % best.columns * width, top, width, height);
    }
    return best;
  }

  // Nothing but the glyphs tells 40 columns from 80.
  int most_glyphs = -1;
  for (const int columns : {80, 40}) {
    const int width = image.width / columns;
    // An image 320 pixels wide would have cells of 4 pixels at 80 columns, so only 40 is tried.
    if (width < kGlyphWidth) continue;
    int glyphs = 0;
    TextScreen screen = ReadAs(image, {columns, width, height}, glyphs);
    // A tie keeps the 80 columns tried first, and the start at -1 lets a reading without any
    // glyphs be taken.
    if (glyphs > most_glyphs) best = std::move(screen);
    most_glyphs = std::max(most_glyphs, glyphs);
    if (most_glyphs > 40) break;
  }
  return best;
}

}  // namespace emulator
