/*
 * Every shape comes down to a bounding box and a test of whether a point lies inside it. Paint
 * walks the samples of that box, shifted by the origin, and overwrites those that pass, so later
 * shapes cover earlier ones and the order of drawing matters. Edges stay hard in the samples; only
 * Rgb smooths them, by averaging each block of samples into one pixel, and it leaves the samples
 * unchanged. What falls outside the picture is clipped.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictures {

namespace {

// Gives 4 x 4 = 16 samples per pixel; memory and drawing time grow with the square of this number.
constexpr int Samples = 4;  // per pixel and axis

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

double DistanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  // How far along from a to b the nearest point of the endless line lies, as a fraction. When a
  // and b coincide, 0 avoids dividing by zero and the line becomes a disc.
  double t = lengthSquared == 0 ? 0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
  // Holding t to the segment is what makes line ends round. With a = (0, 0), b = (10, 0) and p =
  // (13, 4), t drops from 1.3 to 1 and the distance is 5, measured from b.
  t = std::clamp(t, 0.0, 1.0);
  return Distance(p, {a.x + t * dx, a.y + t * dy});
}

// Whether the direction from centre to p lies within [fromDeg, toDeg] going counter-clockwise.
bool WithinAngle(Point p, Point centre, double fromDeg, double toDeg) {
  double angle = std::atan2(centre.y - p.y, p.x - centre.x) * 180 / std::numbers::pi;
  // The offset is how far p lies past fromDeg. fmod keeps the sign of its dividend, so a negative
  // result is lifted by a turn: for 350 to 370 degrees and a point at 5, -345 becomes 15, which is
  // within the 20 allowed.
  double offset = std::fmod(angle - fromDeg, 360.0);
  if (offset < 0) offset += 360;
  return offset <= toDeg - fromDeg;
}

}  // namespace

Point Polar(Point centre, double radius, double deg) {
  const double a = deg * std::numbers::pi / 180;
  return {centre.x + radius * std::cos(a), centre.y - radius * std::sin(a)};
}

Canvas::Canvas(int width, int height, Color background)
    : width_(width), height_(height), samples_(static_cast<std::size_t>(width * Samples) * height * Samples, background) {}

template <class Inside>
void Canvas::Paint(Point topLeft, Point bottomRight, Color c, Inside inside) {
  const int sw = width_ * Samples, sh = height_ * Samples;
  // The box only limits the work and may be a little generous, since inside decides on each
  // sample. Clamping to the raster keeps the index below within samples_.
  const int x0 = std::max(0, static_cast<int>(std::floor((topLeft.x + origin_.x) * Samples)));
  const int y0 = std::max(0, static_cast<int>(std::floor((topLeft.y + origin_.y) * Samples)));
  const int x1 = std::min(sw, static_cast<int>(std::ceil((bottomRight.x + origin_.x) * Samples)) + 1);
  const int y1 = std::min(sh, static_cast<int>(std::ceil((bottomRight.y + origin_.y) * Samples)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Tests the middle of the sample, taken back to the shape's own coordinates: with no origin,
      // sample 0 stands for 0.125 pixels.
      const Point p{(x + 0.5) / Samples - origin_.x, (y + 0.5) / Samples - origin_.y};
      if (inside(p)) samples_[static_cast<std::size_t>(y) * sw + x] = c;
    }
}

void Canvas::Line(Point a, Point b, double width, Color c) {
  const double h = width / 2;
  Paint({std::min(a.x, b.x) - h, std::min(a.y, b.y) - h}, {std::max(a.x, b.x) + h, std::max(a.y, b.y) + h}, c,
        [&](Point p) { return DistanceToSegment(p, a, b) <= h; });
}

void Canvas::Polyline(const std::vector<Point>& points, double width, Color c) {
  // The round ends of neighbouring segments overlap and form the joints. Fewer than two points
  // draw nothing.
  for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], width, c);
}

void Canvas::Disc(Point centre, double radius, Color c) {
  Paint({centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}, c,
        [&](Point p) { return Distance(p, centre) <= radius; });
}

void Canvas::Ring(Point centre, double radius, double width, Color c) { Arc(centre, radius, 0, 360, width, c); }

void Canvas::Arc(Point centre, double radius, double fromDeg, double toDeg, double width, Color c) {
  const double outer = radius + width / 2;
  Paint({centre.x - outer, centre.y - outer}, {centre.x + outer, centre.y + outer}, c, [&](Point p) {
    return std::abs(Distance(p, centre) - radius) <= width / 2 && WithinAngle(p, centre, fromDeg, toDeg);
  });
  if (toDeg - fromDeg < 360) {  // round ends, like the lines
    Disc(Polar(centre, radius, fromDeg), width / 2, c);
    Disc(Polar(centre, radius, toDeg), width / 2, c);
  }
}

void Canvas::Sector(Point centre, double radius, double fromDeg, double toDeg, Color c) {
  Paint({centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}, c,
        [&](Point p) { return Distance(p, centre) <= radius && WithinAngle(p, centre, fromDeg, toDeg); });
}

void Canvas::Box(Point topLeft, Point bottomRight, Color c) {
  Paint(topLeft, bottomRight, c, [&](Point p) {
    return p.x >= topLeft.x && p.x <= bottomRight.x && p.y >= topLeft.y && p.y <= bottomRight.y;
  });
}

void Canvas::RoundBox(Point topLeft, Point bottomRight, double radius, Color c) {
  Paint(topLeft, bottomRight, c, [&](Point p) {
    // Finds the nearest point of the box shrunk by radius. With a 20 x 10 box at 0 and radius 3,
    // (1, 1) is 2.83 from (3, 3) and inside, while (0.5, 0.5) is 3.54 away and outside. The radius
    // must not exceed half the shorter side, or clamp gets its bounds reversed.
    const double cx = std::clamp(p.x, topLeft.x + radius, bottomRight.x - radius);
    const double cy = std::clamp(p.y, topLeft.y + radius, bottomRight.y - radius);
    return Distance(p, {cx, cy}) <= radius;
  });
}

void Canvas::Polygon(const std::vector<Point>& points, Color c) {
  // The list must hold at least one point, since front is read unconditionally.
  Point lo = points.front(), hi = points.front();
  for (Point q : points) {
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  Paint(lo, hi, c, [&](Point p) {  // even-odd rule
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point a = points[i], b = points[j];
      // Counts the edges crossed by a ray to the right of p. The strict comparison on both ends
      // counts a shared corner once and skips level edges, so the division never meets b.y equal
      // to a.y.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
  });
}

std::vector<std::uint8_t> Canvas::Rgb() const {
  const int sw = width_ * Samples;
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(width_) * height_ * 3);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      int r = 0, g = 0, b = 0;
      for (int sy = 0; sy < Samples; ++sy)
        for (int sx = 0; sx < Samples; ++sx) {
          const Color& s = samples_[static_cast<std::size_t>(y * Samples + sy) * sw + x * Samples + sx];
          r += s.r, g += s.g, b += s.b;
        }
      constexpr int n = Samples * Samples;
      // Adding n / 2 rounds to nearest: 8 white and 8 black samples sum to 2040, giving 128
      // instead of 127.
      for (int v : {r, g, b}) rgb.push_back(static_cast<std::uint8_t>((v + n / 2) / n));
    }
  return rgb;
}

}  // namespace pictures
