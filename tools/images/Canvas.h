#pragma once
// A small raster for the mode pictures. Shapes are drawn at several samples
// per pixel and averaged down, so that lines and circles come out smooth and
// the JPEG encoder sees no hard stair-steps to ring around.
#include <cstdint>
#include <vector>

namespace pictures {

struct Color {
  std::uint8_t r, g, b;
};

struct Point {
  double x, y;
};

// The point at the given distance from centre in the given direction (degrees,
// counter-clockwise from the positive x axis; screen y points down).
Point Polar(Point centre, double radius, double deg);

class Canvas {
 public:
  Canvas(int width, int height, Color background);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Moves everything drawn afterwards by offset (the drawings are laid out
  // from the top-left corner; the offset centres them in the picture).
  void SetOrigin(Point offset) { origin_ = offset; }

  // Coordinates are in final pixels; lines have round ends and joints.
  void Line(Point a, Point b, double width, Color c);
  void Polyline(const std::vector<Point>& points, double width, Color c);
  void Disc(Point centre, double radius, Color c);
  void Ring(Point centre, double radius, double width, Color c);
  // Angles in degrees, counter-clockwise from the positive x axis (screen y points down).
  void Arc(Point centre, double radius, double fromDeg, double toDeg, double width, Color c);
  void Sector(Point centre, double radius, double fromDeg, double toDeg, Color c);
  void Box(Point topLeft, Point bottomRight, Color c);
  void RoundBox(Point topLeft, Point bottomRight, double radius, Color c);
  void Polygon(const std::vector<Point>& points, Color c);

  // The picture at its final size, three bytes (R, G, B) per pixel, rows top to bottom.
  std::vector<std::uint8_t> Rgb() const;

 private:
  template <class Inside>
  void Paint(Point topLeft, Point bottomRight, Color c, Inside inside);

  int width_;
  int height_;
  Point origin_{0, 0};
  std::vector<Color> samples_;  // (width_ * Samples) x (height_ * Samples)
};

}  // namespace pictures
