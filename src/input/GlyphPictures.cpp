/*
 * Draws the program's icons with vector painters and returns them as images in the order their
 * users index them. Most painters work in the units of IconBox and know nothing of the final size;
 * Picture and SquarePictureOf set the scale and then call them through a function pointer. Picture
 * flattens the result to opaque pixels with one colour standing for transparent, as the glyph
 * buttons need, while SquarePictureOf and ListPictureOf keep a real alpha channel. Within a
 * painter the order of calls matters, because later shapes cover earlier ones.
 */
#include "input/GlyphPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "input/Colors.h"

namespace zhelvin {

namespace {

// Every icon is drawn in a box of 32 x 28 units, scaled into its picture.
constexpr QSizeF IconBox(32, 28);
using IconPainter = void (*)(QPainter&);

const QColor Outline(0x40, 0x40, 0x48);
const QColor Green(0x2E, 0x9E, 0x3E);
const QColor Blue(0x1F, 0x6F, 0xC0);

// Pen and brush stay set on the painter, so one call serves all the shapes drawn up to the next
// change. Line replaces the pen but leaves the brush.
void StrokeFill(QPainter& p, const QColor& fill, const QColor& pen, qreal width = 1.2) {
  p.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
}

void Line(QPainter& p, const QColor& colour, qreal width, QPointF from, QPointF to) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(from, to);
}

void Arrow(QPainter& p, const QColor& colour, QPointF from, QPointF to) {
  Line(p, colour, 3.2, from, to);
  // The line runs from the tip back to the start, so both wings grow from the tip. For the arrow
  // of Device, from (1, 14) to (12, 14), its angle is 180 degrees and the wings end near (7.1,
  // 17.4) and (7.1, 10.6).
  const QLineF shaft(to, from);
  QLineF wing = shaft;
  wing.setLength(6);
  for (const qreal turn : {35.0, -35.0}) {
    wing.setAngle(shaft.angle() + turn);
    Line(p, colour, 3.2, to, wing.p2());
  }
}

void Folder(QPainter& p) {
  StrokeFill(p, QColor(0xC8, 0x96, 0x1E), QColor(0x7A, 0x5A, 0x10));
  p.drawPolygon(QPolygonF({{2, 5}, {12, 5}, {14, 8}, {28, 8}, {28, 24}, {2, 24}}));
  StrokeFill(p, QColor(0xF2, 0xC6, 0x49), QColor(0x7A, 0x5A, 0x10));
  p.drawPolygon(QPolygonF({{6, 12}, {31, 12}, {27, 25}, {2, 25}}));
}

void Printer(QPainter& p) {
  StrokeFill(p, Qt::white, Outline);
  p.drawRect(QRectF(9, 2, 14, 9));
  // The body goes over the lower edge of the rear sheet, and the front sheet then goes over the
  // body, so the paper seems to pass through the printer.
  StrokeFill(p, QColor(0x90, 0x98, 0xA0), Outline);
  p.drawRoundedRect(QRectF(3, 10, 26, 11), 2, 2);
  StrokeFill(p, Qt::white, Outline);
  p.drawRect(QRectF(9, 17, 14, 9));
  Line(p, Outline, 1, {11, 21}, {21, 21});
  Line(p, Outline, 1, {11, 23.5}, {19, 23.5});
  StrokeFill(p, Green, Green, 0.5);
  p.drawEllipse(QPointF(25, 13.5), 1.4, 1.4);
}

void Device(QPainter& p) {
  StrokeFill(p, QColor(0x50, 0x58, 0x60), Outline);
  p.drawRoundedRect(QRectF(14, 3, 16, 22), 2, 2);
  StrokeFill(p, QColor(0x6C, 0xC0, 0xE8), Outline, 0.8);
  p.drawRect(QRectF(17, 6, 10, 6));
  StrokeFill(p, QColor(0xE0, 0xE0, 0xE0), QColor(0xE0, 0xE0, 0xE0), 0.5);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) p.drawEllipse(QPointF(18 + 4 * col, 16 + 4 * row), 1.1, 1.1);
  Arrow(p, Green, {1, 14}, {12, 14});
}

void Floppy(QPainter& p) {
  StrokeFill(p, QColor(0x2B, 0x5A, 0xA8), Outline);
  p.drawPolygon(QPolygonF({{4, 2}, {25, 2}, {28, 5}, {28, 26}, {4, 26}}));
  StrokeFill(p, QColor(0xC8, 0xCC, 0xD0), Outline, 0.8);
  p.drawRect(QRectF(9, 2, 14, 8));
  StrokeFill(p, QColor(0x30, 0x38, 0x40), QColor(0x30, 0x38, 0x40), 0.5);
  p.drawRect(QRectF(18, 3.5, 3, 5));
  StrokeFill(p, Qt::white, Outline, 0.8);
  p.drawRect(QRectF(8, 14, 16, 12));
  Line(p, QColor(0x90, 0x90, 0x90), 1, {10, 18}, {22, 18});
  Line(p, QColor(0x90, 0x90, 0x90), 1, {10, 21.5}, {22, 21.5});
}

void ResetArrow(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Blue, 3.4, Qt::SolidLine, Qt::RoundCap));
  const QRectF circle(7, 5, 18, 18);
  // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The arc
  // runs from 100 to 390 degrees, leaving a gap between 30 and 100; the arrowhead sits at the 100
  // degree end and points into the gap.
  p.drawArc(circle, 100 * 16, 290 * 16);
  StrokeFill(p, Blue, Blue, 0.8);
  p.drawPolygon(QPolygonF({{12.5, 1}, {19.5, 5.5}, {12.5, 10}}));
}

void Gear(QPainter& p) {
  QPainterPath teeth;
  for (int i = 0; i < 8; ++i) {
    QTransform turn;
    // The rotation acts on the tooth first, about the origin, and the move to the centre follows.
    // Tooth 2, turned by 90 degrees, thus lands at x 22 to 28 and y 11.5 to 16.5.
    turn.translate(16, 14).rotate(45.0 * i);
    teeth.addPolygon(turn.map(QPolygonF(QRectF(-2.5, -12, 5, 6))));
  }
  // The teeth start 6 units from the centre, inside this disc of radius 8.5, so they join it
  // without a gap.
  teeth.addEllipse(QPointF(16, 14), 8.5, 8.5);
  StrokeFill(p, QColor(0x70, 0x78, 0x80), Outline, 1);
  p.drawPath(teeth.simplified());
  StrokeFill(p, QColor(0xE8, 0xE8, 0xE8), Outline, 1);
  p.drawEllipse(QPointF(16, 14), 3.5, 3.5);
}

void Cross(QPainter& p) {
  const QColor darkRed(0xB0, 0x18, 0x18);
  Line(p, darkRed, 4.2, {8, 5}, {24, 23});
  Line(p, darkRed, 4.2, {24, 5}, {8, 23});
}

void Check(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Green, 4.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({{6, 14}, {13, 22}, {27, 5}}));
}

void Page(QPainter& p) {
  StrokeFill(p, Qt::white, Outline);
  p.drawPolygon(QPolygonF({{7, 1}, {20, 1}, {26, 7}, {26, 27}, {7, 27}}));
  p.drawPolyline(QPolygonF({{20, 1}, {20, 7}, {26, 7}}));
  for (int line = 0; line < 4; ++line) Line(p, QColor(0xA0, 0xA0, 0xA0), 1, {10, 11.0 + 4 * line}, {23, 11.0 + 4 * line});
}

void PageOpen(QPainter& p) {
  Page(p);
  Arrow(p, Green, {13, 23}, {29, 8});
}

void Pencil(QPainter& p) {
  QTransform tilt;
  tilt.translate(16, 14).rotate(-45);
  // The tilt is combined with the transform already set; replacing it would lose the scale and
  // position given by the caller. The painter stays tilted afterwards, so anything drawn after
  // Pencil needs a save and restore around it. The pencil itself lies along the x axis, and its
  // point at (13, 0) ends up near (25.2, 4.8).
  p.setTransform(tilt, true);
  StrokeFill(p, QColor(0xF2, 0xC6, 0x49), Outline, 1);
  p.drawRect(QRectF(-9, -3, 16, 6));
  StrokeFill(p, QColor(0xE8, 0x9A, 0xA8), Outline, 1);
  p.drawRect(QRectF(-13, -3, 4, 6));
  StrokeFill(p, QColor(0xF0, 0xD8, 0xB0), Outline, 1);
  p.drawPolygon(QPolygonF({{7, -3}, {13, 0}, {7, 3}}));
  StrokeFill(p, Outline, Outline, 0.5);
  p.drawPolygon(QPolygonF({{11, -1}, {13, 0}, {11, 1}}));
}

// Two pages side by side with arrows between them.
void ComparePages(QPainter& p) {
  StrokeFill(p, Qt::white, Outline);
  p.drawRect(QRectF(1, 3, 11, 22));
  p.drawRect(QRectF(20, 3, 11, 22));
  for (int line = 0; line < 4; ++line) {
    const qreal y = 8.0 + 4 * line;
    Line(p, QColor(0xA0, 0xA0, 0xA0), 1, {3, y}, {10, y});
    Line(p, QColor(0xA0, 0xA0, 0xA0), 1, {22, y}, {29, y});
  }
  Line(p, Blue, 2.2, {13.5, 10}, {18.5, 10});
  Line(p, Blue, 2.2, {13.5, 18}, {18.5, 18});
}

// A clock face with an arrow turning back around it.
void ClockBack(QPainter& p) {
  StrokeFill(p, Qt::white, Outline, 1.6);
  p.drawEllipse(QPointF(17, 15), 10, 10);
  Line(p, Outline, 2.2, {17, 15}, {17, 8.5});
  Line(p, Outline, 2.2, {17, 15}, {21.5, 17.5});
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Blue, 2.6, Qt::SolidLine, Qt::RoundCap));
  // The box is centred on (17, 15) like the clock, with radius 14 against 10, so the arc runs
  // clear of the face. It goes from 120 to 190 degrees and ends near (3.2, 17.4), where the
  // arrowhead points down.
  p.drawArc(QRectF(3, 1, 28, 28), 120 * 16, 70 * 16);
  StrokeFill(p, Blue, Blue, 0.8);
  p.drawPolygon(QPolygonF({{0, 13}, {8, 13}, {4, 19}}));
}

void PageManual(QPainter& p) {
  Page(p);
  // Pencil changes the transform, and the restore below undoes that along with the shift. The
  // shift is in box units, since the caller has already scaled the painter.
  p.save();
  p.translate(6, 3);
  Pencil(p);
  p.restore();
}

void ClosedFolder(QPainter& p) {
  StrokeFill(p, QColor(0xC8, 0x96, 0x1E), QColor(0x7A, 0x5A, 0x10));
  p.drawPolygon(QPolygonF({{2, 4}, {12, 4}, {14, 7}, {29, 7}, {29, 12}, {2, 12}}));
  StrokeFill(p, QColor(0xF2, 0xC6, 0x49), QColor(0x7A, 0x5A, 0x10));
  // The front starts at y = 10 and hides the lower edge of the back part, which ends at 12.
  p.drawRect(QRectF(2, 10, 27, 15));
}

// A drive's box with its light, the common body of the drive pictures.
void DriveBox(QPainter& p, const QRectF& box) {
  StrokeFill(p, QColor(0xB8, 0xBC, 0xC4), Outline, 1.4);
  p.drawRoundedRect(box, 2, 2);
  StrokeFill(p, Green, Green, 0.5);
  // The light follows the box: for HardDisk, with its right edge at 30 and its middle at 14.5, it
  // is centred on (26, 14.5).
  p.drawEllipse(QPointF(box.right() - 4, box.center().y()), 1.8, 1.8);
}

void HardDisk(QPainter& p) {
  DriveBox(p, QRectF(2, 8, 28, 13));
  Line(p, Outline, 1.2, {6, 14.5}, {18, 14.5});
}

void NetworkDrive(QPainter& p) {
  DriveBox(p, QRectF(2, 2, 28, 12));
  Line(p, Outline, 2.4, {16, 14}, {16, 22});
  Line(p, Outline, 2.4, {4, 24}, {28, 24});
  StrokeFill(p, Blue, Outline, 1);
  p.drawRect(QRectF(12, 20, 8, 7));
}

void Disc(QPainter& p) {
  StrokeFill(p, QColor(0xD8, 0xDC, 0xE4), Outline, 1.2);
  p.drawEllipse(QPointF(16, 14), 13, 13);
  StrokeFill(p, QColor(0x9C, 0xC8, 0xF0), QColor(0x9C, 0xC8, 0xF0), 0.5);
  p.drawPie(QRectF(5, 3, 22, 22), 20 * 16, 50 * 16);
  StrokeFill(p, Qt::white, Outline, 1);
  // The hub is drawn last because it covers the point where the blue wedge meets the centre.
  p.drawEllipse(QPointF(16, 14), 3.5, 3.5);
}

void MemoryModule(QPainter& p) {
  StrokeFill(p, QColor(0x2E, 0x8B, 0x3E), QColor(0x1C, 0x50, 0x24), 1.2);
  p.drawRect(QRectF(1, 7, 30, 14));
  StrokeFill(p, QColor(0x20, 0x20, 0x24), QColor(0x20, 0x20, 0x24), 0.5);
  for (int chip = 0; chip < 4; ++chip) p.drawRect(QRectF(3.5 + 7 * chip, 9, 5, 7));
  StrokeFill(p, QColor(0xE0, 0xB0, 0x30), QColor(0xE0, 0xB0, 0x30), 0.5);
  for (int pin = 0; pin < 7; ++pin) p.drawRect(QRectF(3 + 4 * pin, 18, 2, 3));
}

// Fills a place in the lists whose picture is empty, so that the pictures after it keep their
// indices.
void Nothing(QPainter& /*p*/) {}

// Antialiased drawing is flattened onto the transparent colour, the normal
// button face, so the two-pixel frame a face keeps of it stays quiet: half-covered
// pixels take the icon's colour, so no fringe survives on a yellow face.
QImage Picture(QSize size, const QRectF& box, IconPainter paint) {
  // This format does not premultiply colours by alpha, so a half-covered edge pixel still holds
  // the icon's full colour when the alpha is dropped below.
  QImage layer(size, QImage::Format_ARGB32);
  layer.fill(Qt::transparent);
  {
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // For the main buttons the box is 36 x 28 at (27, 2), so the scale is 1.125 across and 1 down,
    // and the icon point (2, 5) falls on (29.25, 7). The box must leave pixel (0, 0) uncovered,
    // because DrawButtonFace reads the transparent colour there.
    p.scale(box.width() / IconBox.width(), box.height() / IconBox.height());
    paint(p);
  }
  // The painter's scope has closed by now, so the drawing is finished before the layer's pixels
  // are read.
  const QRgb transparent = ButtonFaceColor().rgb();
  QImage picture(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      QRgb opaque = qRgb(qRed(from[x]), qGreen(from[x]), qBlue(from[x]));
      // Flipping the lowest bit of blue changes the shade by one step, which keeps the pixel from
      // being replaced by the background in OverBackground.
      if (opaque == transparent) opaque ^= 1;  // never the transparent colour itself
      to[x] = qAlpha(from[x]) >= 128 ? opaque : transparent;
    }
  }
  return picture;
}

// Pictures of tags 1..10: open, print, to the device, save, (unused), defaults,
// settings, cancel the list, open the entry, choose the file by hand.
constexpr std::array<IconPainter, 10> MainIcons = {Folder, Printer, Device,     Floppy, Nothing,
                                                   ResetArrow, Gear, Cross, PageOpen, PageManual};

// An icon of the 32 x 28 box on a transparent square picture of the side,
// `top` pixels down, keeping the box's proportions.
QImage SquarePictureOf(IconPainter paint, int side = 16, double top = 1) {
  QImage picture(side, side, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(0, top);
  // Both factors come to side / 32: side 16 gives 0.5 each way and an icon 14 pixels high, which
  // with top = 1 leaves one row free below.
  p.scale(side / IconBox.width(), side * 14 / 16.0 / IconBox.height());
  paint(p);
  return picture;
}

// No scale is set here, so these painters work directly in the pixels of a 16 x 16 picture. A
// painter made for the 32 x 28 box would be cut off.
QImage ListPictureOf(void (*paint)(QPainter&)) {
  QImage picture(16, 16, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  paint(p);
  return picture;
}

void GoldenKey(QPainter& p) {
  const QColor gold(0xE0, 0xA8, 0x20);
  const QColor rim(0x80, 0x58, 0x08);
  StrokeFill(p, gold, rim, 1);
  p.drawEllipse(QPointF(4.5, 8), 3.3, 3.3);
  p.drawRect(QRectF(7.5, 7, 7.5, 2));
  p.drawRect(QRectF(11, 9, 1.6, 3));
  p.drawRect(QRectF(13.4, 9, 1.6, 2.2));
  StrokeFill(p, Qt::white, rim, 0.6);
  p.drawEllipse(QPointF(4.5, 8), 1.1, 1.1);
}

void TriangleUp(QPainter& p) {
  StrokeFill(p, Qt::black, Qt::black, 0.5);
  p.drawPolygon(QPolygonF({{3, 11}, {13, 11}, {8, 4}}));
}

void TriangleDown(QPainter& p) {
  StrokeFill(p, Qt::black, Qt::black, 0.5);
  p.drawPolygon(QPolygonF({{3, 5}, {13, 5}, {8, 12}}));
}

}  // namespace

std::vector<QImage> FileListPictures() {
  // The order is that of ListPicture, whose values serve as indices; change both together.
  return {ListPictureOf(Nothing), ListPictureOf(GoldenKey), ListPictureOf(Nothing), ListPictureOf(TriangleUp),
          ListPictureOf(TriangleDown)};
}

std::vector<QImage> FolderTreePictures() {
  std::vector<QImage> pictures;
  // The order must match TreePicture: Floppy, for example, stands at index 2 for TreeRemovable.
  for (const IconPainter paint : {ClosedFolder, Folder, Floppy, HardDisk, NetworkDrive, Disc, MemoryModule})
    pictures.push_back(SquarePictureOf(paint));
  return pictures;
}

std::vector<QImage> MainButtonPictures() {
  std::vector<QImage> pictures;
  // The box is centred, with 27 pixels free at either side and 2 above and below. The picture
  // exactly fills the face of a 96 x 38 button, whose frame takes 3 pixels on every side.
  for (const IconPainter paint : MainIcons) pictures.push_back(Picture(QSize(90, 32), QRectF(27, 2, 36, 28), paint));
  return pictures;
}

QImage DialogPicture(DialogGlyph glyph) {
  // Indexed by the value of DialogGlyph, so the entries must keep the order of that enumeration,
  // and a new glyph needs its painter here at the same position.
  constexpr std::array<IconPainter, 6> icons = {Check, Cross, ResetArrow, Pencil, Folder, ComparePages};
  return Picture(QSize(24, 22), QRectF(1, 1, 22, 20), icons[static_cast<std::size_t>(glyph)]);
}

// At side 20 the icon is 17.5 pixels high, so starting 1.5 down it ends at 19, one pixel above the
// bottom edge.
QImage HistoryCommandPicture() { return SquarePictureOf(ClockBack, 20, 1.5); }

}  // namespace zhelvin
