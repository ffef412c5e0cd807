/*
 * Turns lines, rectangles and circles into pixels or filled boxes, cuts them to the viewport and
 * hands them to the platform. Lines are walked in batches, the sides of a rectangle are thin
 * filled boxes, and circles are mirrored from one eighth.
 */
#include "common/shapes.h"

#include <algorithm>
#include <array>

#include "common/console.h"
#include "common/number_form.h"

namespace {

using platform::Pixel;

// Lets a line of any length do with a fixed buffer: 640 pixels go out as 256, 256 and 128.
constexpr int kBatchSize = 256;

// Coordinates must fit 16 bits, even those off the screen.
constexpr Pixel PixelAt(int x, int y) { return {static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

constexpr int Distance(int a, int b) { return a < b ? b - a : a - b; }

// Bresenham's walk along a line.
class LineWalk {
 public:
  // Each pixel takes a step along the longer side, and one along the shorter side whenever the
  // error falls below zero. From (0, 0) to (5, 2) the error starts at 2, and the walk gives (0,
  // 0), (1, 0), (2, 1), (3, 1), (4, 2), (5, 2).
  LineWalk(Point from, Point to) : at_(PixelAt(from.x, from.y)) {
    const int width = Distance(from.x, to.x);
    const int height = Distance(from.y, to.y);
    const Pixel across = PixelAt(to.x < from.x ? -1 : 1, 0);
    const Pixel down = PixelAt(0, to.y < from.y ? -1 : 1);
    long_side_ = std::max(width, height);
    short_side_ = std::min(width, height);
    long_step_ = width >= height ? across : down;
    short_step_ = width >= height ? down : across;
    error_ = long_side_ / 2;
  }

  // Both ends count, so a line from a point to itself is one pixel.
  int PixelCount() const { return long_side_ + 1; }

  void Fill(std::span<Pixel> pixels) {
    Pixel at = at_;
    int error = error_;
    for (Pixel& pixel : pixels) {
      pixel = at;
      at = PixelAt(at.x + long_step_.x, at.y + long_step_.y);
      if ((error -= short_side_) < 0) {
        error += long_side_;
        at = PixelAt(at.x + short_step_.x, at.y + short_step_.y);
      }
    }
    // Kept for the next batch, which must go on exactly where this one stopped.
    at_ = at;
    error_ = error;
  }

 private:
  Pixel at_;
  Pixel long_step_;
  Pixel short_step_;
  int long_side_;
  int short_side_;
  int error_;
};

}  // namespace

Canvas::Canvas() : viewport_(platform::ScreenBox(ScreenMode())) {}

Canvas::Canvas(const Box& viewport, int border_color) : Canvas() {
  Rectangle({viewport.left - 1, viewport.top - 1}, {viewport.right + 1, viewport.bottom + 1},
            border_color);
  // Set only now, because the border lies one pixel outside this viewport and would be clipped
  // away.
  viewport_ = viewport;
}

bool Canvas::Shows(Pixel pixel) const {
  return pixel.x >= viewport_.left && pixel.x <= viewport_.right && pixel.y >= viewport_.top &&
         pixel.y <= viewport_.bottom;
}

// A straight line enters and leaves a rectangle once at most, so only its ends need a look.
void Canvas::PlotStraight(std::span<const Pixel> pixels, int color) const {
  const Pixel* first = pixels.data();
  const Pixel* end = first + pixels.size();
  while (first != end && !Shows(*first)) ++first;
  while (first != end && !Shows(end[-1])) --end;
  // Empty if no pixel shows, as the two pointers have then met.
  platform::PlotPixels({first, end}, color);
}

void Canvas::Line(Point from, Point to, int color) const {
  LineWalk walk(from, to);
  std::array<Pixel, kBatchSize> batch;
  for (int left = walk.PixelCount(); left > 0; left -= kBatchSize) {
    const std::span<Pixel> pixels(batch.data(), std::min(left, kBatchSize));
    walk.Fill(pixels);
    PlotStraight(pixels, color);
  }
}

// Each side is clipped on its own, so one outside the viewport vanishes instead of moving to its
// edge.
void Canvas::Rectangle(Point a, Point b, int color) const {
  FilledRectangle(a, {b.x, a.y}, color);
  FilledRectangle(a, {a.x, b.y}, color);
  FilledRectangle({b.x, a.y}, b, color);
  FilledRectangle({a.x, b.y}, b, color);
}

void Canvas::FilledRectangle(Point a, Point b, int color) const {
  // Sorts the corners, then intersects with the viewport. Without an overlap, left exceeds right
  // or top exceeds bottom, and nothing is drawn.
  const Box box = {.left = std::max(std::min(a.x, b.x), viewport_.left),
                   .top = std::max(std::min(a.y, b.y), viewport_.top),
                   .right = std::min(std::max(a.x, b.x), viewport_.right),
                   .bottom = std::min(std::max(a.y, b.y), viewport_.bottom)};
  if (box.left <= box.right && box.top <= box.bottom) platform::FillPixels(box, color);
}

// Walks an eighth of a true circle and mirrors it. Squeezing one axis leaves no gaps.
void Canvas::Circle(Point center, int radius, float aspect, int color) const {
  // Stands for 1 in the scales. An aspect of 0.5 gives a `y_scale` of 128, so a radius of 10
  // reaches 10 pixels sideways and (10 * 128 + 128) / 256 = 5 up and down.
  constexpr int kOne = 256;
  const int x_scale = aspect > 1 ? IntegerRounding(kOne / aspect) : kOne;
  const int y_scale = aspect < 1 ? IntegerRounding(kOne * aspect) : kOne;

  const auto plot_in_each_quarter = [&](int x, int y) {
    x = (x * x_scale + kOne / 2) / kOne;
    y = (y * y_scale + kOne / 2) / kOne;
    std::array pixels = {PixelAt(center.x - x, center.y - y), PixelAt(center.x + x, center.y - y),
                         PixelAt(center.x - x, center.y + y), PixelAt(center.x + x, center.y + y)};
    // Unlike the pixels of a line, these four may show in any combination, so each is tested.
    const auto end =
        std::remove_if(pixels.begin(), pixels.end(), [&](Pixel p) { return !Shows(p); });
    platform::PlotPixels({pixels.begin(), end}, color);
  };

  // Its sign tells whether `x` must shrink for the next `y`. A radius of 3 starts at -2 and gives
  // (3, 0), (3, 1) and (2, 2), where the eighth ends at the diagonal.
  int error = 1 - radius;
  for (int x = radius, y = 0; y <= x; ++y) {
    plot_in_each_quarter(x, y);
    plot_in_each_quarter(y, x);
    if (error >= 0) error -= 2 * --x;
    error += 2 * y + 3;
  }
}
