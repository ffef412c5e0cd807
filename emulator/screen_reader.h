#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "emulator/screen.h"

namespace emulator {

// Turns pixels back into characters, by looking each cell up in the adapter's own fonts.
// A cell that holds no character becomes a half block in the two colours that it mostly has.
class ScreenReader {
 public:
  // The fonts of 8, 14 and 16 rows, one after the other.
  explicit ScreenReader(const std::string& fonts);

  TextScreen Read(const Image& image) const;

 private:
  struct CellShape {
    int columns;
    int width;
    int height;
  };

  void Learn(int height, const std::string& rows, char glyph);
  TextScreen ReadAs(const Image& image, CellShape shape, int& glyphs_found) const;
  std::optional<Cell> Recognize(const Image& image, int left, int top, CellShape shape,
                                int rows) const;

  // By cell height. The keys are a glyph's rows, and also those above the blinking cursor.
  std::map<int, std::unordered_map<std::string, char>> glyphs_;
};

}  // namespace emulator
