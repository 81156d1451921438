/*
 * Turns fixed sets of offsets around a given point into calls on a Canvas, so a picture is
 * composed by calling one function for each symbol. Nothing is kept between calls: the canvas is
 * the only thing changed, and later shapes cover earlier ones, so the order of calls inside a
 * function decides what stays visible. Screen y grows downwards, while angles run
 * counter-clockwise with 90 pointing up. Filled shapes with an outline mostly go through
 * OutlinedDisc and OutlinedBox, and the loads return the points on their left where the caller
 * ends its wires.
 */
#include "Symbols.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Lettering.h"

namespace pictures {

namespace {

Point Add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

// A shape given in units of size around centre.
std::vector<Point> Scaled(Point centre, double size, std::initializer_list<Point> unit) {
  std::vector<Point> points;
  // Negative y is up: with centre (100, 50) and size 20, the unit point (0, -1.05) lands at (100,
  // 29).
  for (Point u : unit) points.push_back({centre.x + u.x * size, centre.y + u.y * size});
  return points;
}

// The points come by value because the outline needs one more than the fill: repeating the first
// point closes the polyline. The list must not be empty, since front() is read.
void OutlinedPolygon(Canvas& canvas, std::vector<Point> points, Color fill, Color stroke) {
  canvas.Polygon(points, fill);
  points.push_back(points.front());
  canvas.Polyline(points, OutlineWidth, stroke);
}

// Leads that enter a load from its left, at the given heights.
Leads LeftLeads(double x, double top, double bottom) { return {{x, top}, {x, bottom}}; }

}  // namespace

// The outline is the rim left over when a smaller fill disc covers a larger stroke disc, so it
// straddles the nominal radius. Radius 9 gives a stroke disc of 10 and a fill disc of 8. The order
// matters: reversed, the stroke would hide the fill.
void OutlinedDisc(Canvas& canvas, Point centre, double radius, Color fill, Color stroke) {
  canvas.Disc(centre, radius + OutlineWidth / 2, stroke);
  canvas.Disc(centre, radius - OutlineWidth / 2, fill);
}

// Same method as OutlinedDisc: a grown box in the stroke colour, then a shrunken one in the fill
// colour. The corner radii change with the boxes to keep the rim even, so corner 6 becomes 7
// outside and 5 inside.
void OutlinedBox(Canvas& canvas, Point topLeft, Point bottomRight, double corner, Color fill, Color stroke) {
  const double h = OutlineWidth / 2;
  canvas.RoundBox({topLeft.x - h, topLeft.y - h}, {bottomRight.x + h, bottomRight.y + h}, corner + h, stroke);
  // Corners below half the outline width would turn negative here, so they are held at 0, which
  // gives a square inner corner.
  canvas.RoundBox({topLeft.x + h, topLeft.y + h}, {bottomRight.x - h, bottomRight.y - h}, std::max(corner - h, 0.0),
                  fill);
}

// Each dash is followed by a gap of 0.8 dash, and the last dash is cut at b. With length 20 and
// dash 10 the strokes run 0 to 10 and 18 to 20. dash must be positive, or s would never reach the
// end. If a equals b the loop does not run and nothing is drawn.
void DashedLine(Canvas& canvas, Point a, Point b, double dash, double width, Color c) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const Point unit{(b.x - a.x) / length, (b.y - a.y) / length};
  for (double s = 0; s < length; s += dash * 1.8) {
    const double e = std::min(s + dash, length);
    canvas.Line({a.x + unit.x * s, a.y + unit.y * s}, {a.x + unit.x * e, a.y + unit.y * e}, width, c);
  }
}

// Only the direction from from to tip counts, not the distance, but the two must differ because
// the code divides by it. The head is as wide as it is long: tip (10, 0), from (0, 0) and size 8
// give base corners (2, 4) and (2, -4).
void ArrowHead(Canvas& canvas, Point tip, Point from, double size, Color c) {
  const double length = std::hypot(tip.x - from.x, tip.y - from.y);
  const Point unit{(tip.x - from.x) / length, (tip.y - from.y) / length};
  const Point base{tip.x - unit.x * size, tip.y - unit.y * size};
  const Point side{-unit.y * size * 0.5, unit.x * size * 0.5};
  canvas.Polygon({tip, Add(base, side), {base.x - side.x, base.y - side.y}}, c);
}

void Junction(Canvas& canvas, Point at, Color c) { canvas.Disc(at, 3.2, c); }

// The white centre hides whatever was drawn beneath it, so wires that end here should be drawn
// first.
void Terminal(Canvas& canvas, Point at, Color c) { OutlinedDisc(canvas, at, 3.5, palette::White, c); }

// Draws only the box and its label, with the label placed 15 below the top edge; terminals are
// separate Terminal calls.
void DeviceBlock(Canvas& canvas, Point topLeft, Point bottomRight, std::string_view label, Color ink) {
  OutlinedBox(canvas, topLeft, bottomRight, 6, palette::Panel, ink);
  Label(canvas, {(topLeft.x + bottomRight.x) / 2, topLeft.y + 15}, label, 2, ink);
}

// The body measures 12 by 26 when vertical and 24 by 10 when horizontal. Its white fill covers a
// wire already drawn through it, so the wire need not be split.
void Resistor(Canvas& canvas, Point centre, bool vertical, Color ink) {
  const Point half = vertical ? Point{6, 13} : Point{12, 5};
  OutlinedBox(canvas, {centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y + half.y}, 1.5,
              palette::White, ink);
}

// Leaves the inside empty for an icon drawn afterwards at the same centre. The 40 by 28 size is
// what the fixed offsets of the icons have to fit.
void DetectorBox(Canvas& canvas, Point centre, const Style& style) {
  OutlinedBox(canvas, {centre.x - 20, centre.y - 14}, {centre.x + 20, centre.y + 14}, 5, palette::White, style.ink);
}

void DoorContactIcon(Canvas& canvas, Point centre, const Style& style) {
  canvas.Box({centre.x - 13, centre.y - 7}, {centre.x - 3, centre.y + 7}, style.accent);  // magnet
  OutlinedBox(canvas, {centre.x + 3, centre.y - 7}, {centre.x + 13, centre.y + 7}, 1, palette::White, style.accent);
  canvas.Line({centre.x + 5.5, centre.y}, {centre.x + 10.5, centre.y}, 1.6, style.accent);  // reed
}

void MotionIcon(Canvas& canvas, Point centre, const Style& style) {
  // The lens sits left of centre so that the waves have room: the widest arc, radius 22, ends 11
  // right of centre, inside DetectorBox's half width of 20.
  const Point lens{centre.x - 11, centre.y};
  canvas.Sector(lens, 6.5, -90, 90, style.accent);
  for (double r : {11.0, 16.5, 22.0}) canvas.Arc(lens, r, -32, 32, 1.8, style.accent);
}

void PanicButtonIcon(Canvas& canvas, Point centre, const Style& style) {
  OutlinedDisc(canvas, centre, 9, style.alarm, style.ink);
  canvas.Disc({centre.x - 3, centre.y - 3}, 2.2, palette::White);
}

void KeyIcon(Canvas& canvas, Point centre, double size, Color c) {
  const double w = size * 0.14;
  canvas.Ring({centre.x - size * 0.5, centre.y}, size * 0.26, w, c);
  // The shaft starts at -0.24 because the ring, centred at -0.5 with radius 0.26, ends there.
  canvas.Line({centre.x - size * 0.24, centre.y}, {centre.x + size * 0.62, centre.y}, w, c);
  canvas.Line({centre.x + size * 0.36, centre.y}, {centre.x + size * 0.36, centre.y + size * 0.24}, w, c);
  canvas.Line({centre.x + size * 0.56, centre.y}, {centre.x + size * 0.56, centre.y + size * 0.3}, w, c);
}

void FireDetector(Canvas& canvas, Point centre, const Style& style) {
  OutlinedDisc(canvas, centre, 15, palette::White, style.accent);
}

void SmokeIcon(Canvas& canvas, Point centre) {
  canvas.Disc({centre.x - 5, centre.y + 2.5}, 5, palette::Smoke);
  canvas.Disc({centre.x + 1, centre.y - 2.5}, 6, palette::Smoke);
  canvas.Disc({centre.x + 6.5, centre.y + 3}, 4.5, palette::Smoke);
  // Fills the hollows between the outer discs and gives a flat base. Both outer discs also reach
  // down to 7.5, so the shapes merge into one outline.
  canvas.Box({centre.x - 5, centre.y + 3}, {centre.x + 6.5, centre.y + 7.5}, palette::Smoke);
}

// The ink shapes come first as a silhouette, and narrower white and red shapes on top leave a rim
// of about 1.7. The red column is drawn last so that it joins the bulb and covers the lower part
// of the white tube.
void HeatIcon(Canvas& canvas, Point centre, Color ink) {
  canvas.Line({centre.x, centre.y - 9}, {centre.x, centre.y + 3}, 6.5, ink);
  canvas.Disc({centre.x, centre.y + 6}, 5.5, ink);
  canvas.Line({centre.x, centre.y - 9}, {centre.x, centre.y + 3}, 3, palette::White);
  canvas.Disc({centre.x, centre.y + 6}, 3.8, palette::Alarm);
  canvas.Line({centre.x, centre.y - 3}, {centre.x, centre.y + 5}, 3, palette::Alarm);
}

void SwitchContact(Canvas& canvas, Point a, Point b, Color ink) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // The lever's angle is fixed at 28 degrees and does not follow the line from a to b, so b
  // belongs to the right of a at the same height. For a distance of 40 the tip lies about 33.5
  // across and 17.8 up, clear of b.
  canvas.Line(a, Polar(a, length * 0.95, 28), WireWidth, ink);
  Terminal(canvas, a, ink);
  Terminal(canvas, b, ink);
}

void Clock(Canvas& canvas, Point centre, double radius, bool fixedInterval, const Style& style) {
  OutlinedDisc(canvas, centre, radius, palette::White, style.accent);
  // The tinted sector spans the 120 degrees between the two hands below. It is drawn before ticks
  // and hands so they stay on top, and stops 2.5 short of the radius to keep off the outline.
  if (fixedInterval) canvas.Sector(centre, radius - 2.5, -30, 90, Color{196, 218, 244});
  for (double a : {0.0, 90.0, 180.0, 270.0}) canvas.Line(Polar(centre, radius - 5, a), Polar(centre, radius - 2.5, a), 1.6, style.ink);
  canvas.Line(centre, Polar(centre, radius * 0.55, 90), 2, style.ink);
  canvas.Line(centre, Polar(centre, radius * 0.72, -30), 2, style.ink);
  canvas.Disc(centre, 2, style.ink);
}

void ResetArrow(Canvas& canvas, Point centre, double radius, Color c) {
  constexpr double from = 100, to = 400;  // an almost closed circle, the gap at the top right
  canvas.Arc(centre, radius, from, to, 2.6, c);
  const double a = to * std::numbers::pi / 180;
  const Point end = Polar(centre, radius, to);
  const Point along{-std::sin(a), -std::cos(a)};  // the counter-clockwise direction on screen
  // The tip is pushed 6 past the arc's end and the head is 8 long, so its base lies 2 behind the
  // end and overlaps the stroke without a gap.
  ArrowHead(canvas, {end.x + along.x * 6, end.y + along.y * 6}, end, 8, c);
}

void Shield(Canvas& canvas, Point centre, double size) {
  canvas.Polygon(Scaled(centre, size,
                        {{-0.82, -0.9}, {0, -1.05}, {0.82, -0.9}, {0.82, -0.1}, {0.55, 0.48}, {0, 1}, {-0.55, 0.48}, {-0.82, -0.1}}),
                 palette::Guard);
  canvas.Polyline(Scaled(centre, size, {{-0.38, 0.0}, {-0.08, 0.32}, {0.42, -0.36}}), size * 0.17, palette::White);
}

void Flame(Canvas& canvas, Point centre, double size) {
  canvas.Polygon(Scaled(centre, size,
                        {{0.05, -1.05}, {0.38, -0.6}, {0.66, -0.15}, {0.74, 0.3}, {0.62, 0.68}, {0.32, 0.94}, {0, 1.0},
                         {-0.32, 0.94}, {-0.62, 0.68}, {-0.74, 0.3}, {-0.62, -0.12}, {-0.42, 0.12}, {-0.3, -0.38}}),
                 palette::Fire);
  canvas.Polygon(Scaled(centre, size,
                        {{0.02, -0.25}, {0.3, 0.15}, {0.4, 0.55}, {0.22, 0.86}, {0, 0.9}, {-0.22, 0.86}, {-0.4, 0.55}, {-0.3, 0.25},
                         {-0.12, 0.32}}),
                 palette::Glow);
}

// size is the body's width; the body is 0.7 size high. When open, the shackle rises from 0.14 to
// 0.36 size above the body and its right leg stops short. At size 50 the body's top is 6 above
// centre, the arc's ends 24, and the right leg ends at 20, leaving a gap of 14.
void Padlock(Canvas& canvas, Point centre, double size, bool open, Color body) {
  const double top = centre.y - size * 0.12;  // top edge of the body
  const double shackleY = top - size * (open ? 0.36 : 0.14);
  const double r = size * 0.28, w = size * 0.12;
  canvas.Arc({centre.x, shackleY}, r, 0, 180, w, palette::Ink);
  canvas.Line({centre.x - r, shackleY}, {centre.x - r, top}, w, palette::Ink);
  canvas.Line({centre.x + r, shackleY}, {centre.x + r, open ? shackleY + size * 0.08 : top}, w, palette::Ink);
  // Drawn after the shackle so that the body covers the lower ends of its legs.
  OutlinedBox(canvas, {centre.x - size * 0.5, top}, {centre.x + size * 0.5, top + size * 0.7}, size * 0.08, body,
              palette::Ink);
  canvas.Disc({centre.x, top + size * 0.3}, size * 0.09, palette::White);
  canvas.Line({centre.x, top + size * 0.3}, {centre.x, top + size * 0.5}, size * 0.08, palette::White);
}

// The anchor is the middle of the head, not of the figure: the feet reach about one size below it.
// Both arms meet at the neck and both legs at the hip, so each pair is a single polyline.
void Person(Canvas& canvas, Point head, double size, Color c) {
  const double w = size * 0.09;
  canvas.Disc(head, size * 0.13, c);
  const Point neck{head.x, head.y + size * 0.22}, hip{head.x - size * 0.02, head.y + size * 0.6};
  canvas.Line(neck, hip, w, c);
  canvas.Polyline({{head.x - size * 0.22, head.y + size * 0.52}, {head.x - size * 0.12, head.y + size * 0.3}, neck,
                   {head.x + size * 0.2, head.y + size * 0.36}, {head.x + size * 0.28, head.y + size * 0.52}},
                  w, c);
  canvas.Polyline({{head.x - size * 0.26, head.y + size}, {head.x - size * 0.14, head.y + size * 0.8}, hip,
                   {head.x + size * 0.14, head.y + size * 0.8}, {head.x + size * 0.3, head.y + size * 0.98}},
                  w, c);
}

void NumberBadge(Canvas& canvas, Point centre, std::string_view digit) {
  OutlinedDisc(canvas, centre, 11, palette::White, palette::Ink);
  Label(canvas, {centre.x + 0.5, centre.y}, digit, 2, palette::Ink);
}

void ForbiddenMark(Canvas& canvas, Point centre, double radius) {
  canvas.Ring(centre, radius, 5, palette::Alarm);
  // The bar runs from upper left to lower right, and its ends lie on the ring's radius so the two
  // join.
  canvas.Line(Polar(centre, radius, 135), Polar(centre, radius, -45), 5, palette::Alarm);
}

Leads Lamp(Canvas& canvas, Point centre) {
  constexpr double r = 20;
  // The rays stop at 110 and -50 degrees, which keeps the left side free for the wires.
  for (double a : {-50.0, -10.0, 30.0, 70.0, 110.0}) canvas.Line(Polar(centre, r + 6, a), Polar(centre, r + 13, a), 2.4, palette::Glow);
  OutlinedDisc(canvas, centre, r, palette::Glow, palette::Ink);
  canvas.Line(Polar(centre, r, 45), Polar(centre, r, 225), OutlineWidth, palette::Ink);
  canvas.Line(Polar(centre, r, 135), Polar(centre, r, 315), OutlineWidth, palette::Ink);
  // These points lie on the disc's edge, 20 degrees either side of due left, about 18.8 left of
  // centre and 6.8 above and below it.
  const Point top = Polar(centre, r, 160), bottom = Polar(centre, r, 200);
  return {top, bottom};
}

Leads Siren(Canvas& canvas, Point centre) {
  // The waves have radii 24, 32 and 40 around a point inside the horn, so even the nearest one
  // clears the horn's mouth at +14.
  for (double r : {16.0, 24.0, 32.0}) canvas.Arc({centre.x + 6, centre.y}, r + 8, -30, 30, 2.4, palette::Alarm);
  OutlinedBox(canvas, {centre.x - 26, centre.y - 11}, {centre.x - 10, centre.y + 11}, 2, palette::Ink, palette::Ink);
  OutlinedPolygon(canvas, {{centre.x - 10, centre.y - 10}, {centre.x + 14, centre.y - 25}, {centre.x + 14, centre.y + 25},
                           {centre.x - 10, centre.y + 10}},
                  palette::Alarm, palette::Ink);
  return LeftLeads(centre.x - 26, centre.y - 6, centre.y + 6);
}

Leads SignBoard(Canvas& canvas, Point centre, std::string_view text, Color textColor) {
  for (double dx : {-36.0, -12.0, 12.0, 36.0})
    canvas.Line({centre.x + dx, centre.y - 30}, {centre.x + dx * 1.15, centre.y - 38}, 2.4, palette::Glow);
  OutlinedBox(canvas, {centre.x - 52, centre.y - 22}, {centre.x + 52, centre.y + 22}, 4, palette::Board, palette::Ink);
  Label(canvas, centre, text, 2, textColor);
  return LeftLeads(centre.x - 52, centre.y - 12, centre.y + 12);
}

Leads Station(Canvas& canvas, Point centre, std::string_view label) {
  const Point mast{centre.x + 26, centre.y - 24};
  canvas.Line(mast, {mast.x, mast.y - 14}, WireWidth, palette::Ink);
  for (double r : {6.0, 11.0}) {
    canvas.Arc({mast.x, mast.y - 14}, r, 20, 70, 2, palette::Ink);
    canvas.Arc({mast.x, mast.y - 14}, r, 110, 160, 2, palette::Ink);
  }
  canvas.Disc({mast.x, mast.y - 14}, 2.5, palette::Ink);
  // The box comes after the mast because the mast's foot lies on its top edge, and the box covers
  // the end of that line.
  OutlinedBox(canvas, {centre.x - 40, centre.y - 24}, {centre.x + 40, centre.y + 24}, 5, palette::Panel, palette::Ink);
  Label(canvas, centre, label, 2.5, palette::Ink);
  return LeftLeads(centre.x - 40, centre.y - 12, centre.y + 12);
}

Leads LockLoad(Canvas& canvas, Point centre) {
  constexpr double size = 46;
  Padlock(canvas, {centre.x, centre.y - 6}, size, false, palette::Guard);
  // The leads meet the padlock's left edge, which Padlock puts half a size from the centre. With
  // the padlock raised by 6, its body spans about -11.5 to 20.7, so both heights, 2 and 18, fall
  // within it.
  return LeftLeads(centre.x - size / 2, centre.y + 2, centre.y + 18);
}

void Envelope(Canvas& canvas, Point centre, double width, double height, Color c) {
  const Point topLeft{centre.x - width / 2, centre.y - height / 2}, bottomRight{centre.x + width / 2, centre.y + height / 2};
  OutlinedBox(canvas, topLeft, bottomRight, 2, palette::White, c);
  // The flap must follow the box, whose white fill would hide it. Its point dips 0.12 of the
  // height below the centre.
  canvas.Polyline({topLeft, {centre.x, centre.y + height * 0.12}, {bottomRight.x, topLeft.y}}, OutlineWidth, c);
}

}  // namespace pictures
