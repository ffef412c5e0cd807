// Lines, rectangles and circles in the graphics mode in force.
#pragma once

#include <span>

#include "platform/raster.h"

using platform::Box;

// (0, 0) is the top left of the screen. A point may lie off the screen.
struct Point {
  int x;
  int y;
};

// Draws the part of each shape that lies inside its viewport.
class Canvas {
 public:
  // The viewport is the whole screen.
  Canvas();

  // Draws a border just outside the viewport. Coordinates stay those of the screen.
  Canvas(const Box& viewport, int border_color);

  void Line(Point from, Point to, int color) const;

  // Given by any two opposite corners.
  void Rectangle(Point a, Point b, int color) const;
  void FilledRectangle(Point a, Point b, int color) const;

  // `aspect` is height over width, in pixels; `radius` is the longer half-axis.
  void Circle(Point center, int radius, float aspect, int color) const;

 private:
  bool Shows(platform::Pixel pixel) const;
  void PlotStraight(std::span<const platform::Pixel> pixels, int color) const;

  Box viewport_;
};
