// A loop picture: the panel's loop terminals on the left, the two wires of
// the loop, its detectors, and the end-of-line resistor on the right. Guard
// detectors break the wire (in series); fire detectors bridge the wires (in
// parallel). Badges above the wiring tell the mode's particulars.
#include <vector>

#include "Lettering.h"
#include "Pictures.h"
#include "Symbols.h"

namespace pictures {

namespace {

enum class Sensor { DoorContact, Motion, PanicButton, PatrolKey, KeySwitch, Smoke, Heat };

// Flags to be joined with |. The fixed unsigned type lets the result go straight into
// LoopScheme::extras.
enum Extra : unsigned {
  NoExtra = 0,
  EntryDelay = 1 << 0,    // a clock over the entry detector
  FixedDelay = 1 << 1,    // the clock with its fixed interval marked
  WalkRoute = 1 << 2,     // the way in: from the entry door past the next detector
  SplitAlarms = 1 << 3,   // each detector shunted by its own resistor
  ControlReset = 1 << 4,  // the panel cuts the loop's power to confirm a fire
  GuardBadge = 1 << 5,
  FireBadge = 1 << 6,
  Unused = 1 << 7,        // everything greyed and struck through
};

// The list of sensors must not be empty: DrawLoop reads its first entry to decide whether the
// whole loop is wired for guard or fire, so the two kinds cannot be mixed in one scheme. WalkRoute
// needs a second detector for its arrow to lead to.
struct LoopScheme {
  std::string_view file;
  std::vector<Sensor> sensors;
  unsigned extras;
};

// LoopPictures hands out functions that refer to these entries, so the table must stay in place
// and unchanged in size while pictures are being drawn.
const std::vector<LoopScheme> kLoopSchemes = {
    {"GuardDelay.jpg", {Sensor::DoorContact, Sensor::Motion}, EntryDelay | GuardBadge},
    {"Guard.jpg", {Sensor::DoorContact, Sensor::Motion}, GuardBadge},
    {"GuardDrop.jpg", {Sensor::DoorContact, Sensor::Motion}, SplitAlarms | GuardBadge},
    {"GuardWalk.jpg", {Sensor::DoorContact, Sensor::Motion}, WalkRoute | GuardBadge},
    {"GuardWalkDrop.jpg", {Sensor::DoorContact, Sensor::Motion}, WalkRoute | SplitAlarms | GuardBadge},
    {"GuardKTS.jpg", {Sensor::PanicButton}, GuardBadge},
    {"Fire1.jpg", {Sensor::Smoke, Sensor::Smoke, Sensor::Smoke}, FireBadge},
    {"Fire2.jpg", {Sensor::Smoke, Sensor::Heat, Sensor::Smoke}, FireBadge},
    {"Fire3.jpg", {Sensor::Heat, Sensor::Heat, Sensor::Heat}, FireBadge},
    {"Fire4.jpg", {Sensor::Smoke, Sensor::Smoke, Sensor::Smoke}, ControlReset | FireBadge},
    {"Fire5.jpg", {Sensor::Smoke, Sensor::Heat, Sensor::Smoke}, ControlReset | FireBadge},
    {"Patrol.jpg", {Sensor::PatrolKey}, NoExtra},
    {"Rule.jpg", {Sensor::KeySwitch}, NoExtra},
    {"GuardFixed.jpg", {Sensor::DoorContact, Sensor::Motion}, EntryDelay | FixedDelay | GuardBadge},
    {"NoGuard.jpg", {Sensor::DoorContact, Sensor::Motion}, Unused},
};

// Where the wiring runs.
constexpr double TopWire = 58, BottomWire = 102;
constexpr double LoopStart = 58, LoopEnd = 292;
constexpr Point BadgeCentre{292, 24};

// A sensor not named here is drawn in series, so a new fire detector has to be added to this test
// as well.
bool InParallel(Sensor s) { return s == Sensor::Smoke || s == Sensor::Heat; }

double SensorX(std::size_t i, std::size_t count) {
  // Spreads the detectors evenly by cutting 210 pixels into count + 1 gaps: one stands at 175, two
  // at 140 and 210, three at 122.5, 175 and 227.5.
  return 70 + (static_cast<double>(i) + 1) * 210 / (static_cast<double>(count) + 1);
}

void SeriesSensor(Canvas& canvas, Sensor sensor, Point at, const Style& style) {
  // The key switch has no detector box; it sits in the wire as a contact 40 pixels wide. The two
  // arrows between the padlocks run opposite ways, the upper to the right and the lower to the
  // left.
  if (sensor == Sensor::KeySwitch) {
    SwitchContact(canvas, {at.x - 20, at.y}, {at.x + 20, at.y}, style.ink);
    Padlock(canvas, {at.x - 30, 22}, 22, false, style.accent);
    Padlock(canvas, {at.x + 30, 22}, 22, true, style.accent);
    canvas.Line({at.x - 12, 15}, {at.x + 12, 15}, 2, style.ink);
    ArrowHead(canvas, {at.x + 15, 15}, {at.x, 15}, 7, style.ink);
    canvas.Line({at.x - 12, 27}, {at.x + 12, 27}, 2, style.ink);
    ArrowHead(canvas, {at.x - 15, 27}, {at.x, 27}, 7, style.ink);
    return;
  }
  // The box goes first, since later paint covers earlier and would otherwise hide the icon.
  DetectorBox(canvas, at, style);
  if (sensor == Sensor::DoorContact) DoorContactIcon(canvas, at, style);
  if (sensor == Sensor::Motion) MotionIcon(canvas, at, style);
  if (sensor == Sensor::PanicButton) {
    PanicButtonIcon(canvas, at, style);
    Label(canvas, {at.x, 30}, "КТС", 2, style.ink);
  }
  if (sensor == Sensor::PatrolKey) {
    KeyIcon(canvas, at, 24, style.accent);
    Person(canvas, {at.x - 48, 16}, 34, style.accent);
  }
}

void ParallelSensor(Canvas& canvas, Sensor sensor, double x, const Style& style) {
  const Point centre{x, (TopWire + BottomWire) / 2};
  // The bridge runs the full height between the wires, and the detector is then painted over its
  // middle, at y = 80.
  canvas.Line({x, TopWire}, {x, BottomWire}, WireWidth, style.ink);
  Junction(canvas, {x, TopWire}, style.ink);
  Junction(canvas, {x, BottomWire}, style.ink);
  FireDetector(canvas, centre, style);
  if (sensor == Sensor::Smoke)
    SmokeIcon(canvas, centre);
  else
    HeatIcon(canvas, centre, style.ink);
}

// A dimension line: the delay is one fixed span of time.
void Span(Canvas& canvas, Point from, Point to, Color c) {
  canvas.Line({from.x, from.y - 7}, {from.x, from.y + 7}, 2, c);
  canvas.Line({to.x, to.y - 7}, {to.x, to.y + 7}, 2, c);
  // The line stops 6 pixels short of each tick, so its round ends stay behind the arrow heads.
  // Only x is adjusted here, so from and to must share the same y.
  canvas.Line({from.x + 6, from.y}, {to.x - 6, to.y}, 2, c);
  ArrowHead(canvas, {from.x + 1.5, from.y}, to, 8, c);
  ArrowHead(canvas, {to.x - 1.5, to.y}, from, 8, c);
}

// A resistor below the detector, wired across it.
void Shunt(Canvas& canvas, double x, const Style& style) {
  // The reach must stay below half the distance between detectors. Two of them stand 70 apart, so
  // shunts 54 wide leave 16 free; three would stand 52.5 apart and their shunts would overlap.
  constexpr double y = 86, reach = 27;
  canvas.Polyline({{x - reach, TopWire}, {x - reach, y}, {x + reach, y}, {x + reach, TopWire}}, OutlineWidth, style.ink);
  Junction(canvas, {x - reach, TopWire}, style.ink);
  Junction(canvas, {x + reach, TopWire}, style.ink);
  Resistor(canvas, {x, y}, false, style.ink);
}

void DrawLoop(Canvas& canvas, const LoopScheme& scheme) {
  const bool unused = scheme.extras & Unused;
  const bool fire = InParallel(scheme.sensors.front());
  Style style;
  if (fire) style.accent = palette::Fire;
  // Comes after the choice of the fire accent so that grey wins for an unused loop of either kind.
  if (unused) style = {palette::Faded, palette::Faded, palette::Faded};

  // The block and the wiring are drawn before the detectors, which lie on top of the wire. The
  // terminals follow the wires for the same reason.
  DeviceBlock(canvas, {8, 34}, {LoopStart, 126}, "ШС", style.ink);
  canvas.Line({LoopStart, TopWire}, {LoopEnd, TopWire}, WireWidth, style.ink);
  canvas.Line({LoopStart, BottomWire}, {LoopEnd, BottomWire}, WireWidth, style.ink);
  canvas.Line({LoopEnd, TopWire}, {LoopEnd, BottomWire}, WireWidth, style.ink);
  Resistor(canvas, {LoopEnd, (TopWire + BottomWire) / 2}, true, style.ink);
  Label(canvas, {LoopEnd + 17, (TopWire + BottomWire) / 2}, "R", 1.5, style.ink);
  Terminal(canvas, {LoopStart, TopWire}, style.ink);
  Terminal(canvas, {LoopStart, BottomWire}, style.ink);

  const std::size_t count = scheme.sensors.size();
  for (std::size_t i = 0; i < count; ++i) {
    const double x = SensorX(i, count);
    // The shunt goes under its detector, so this call must stay ahead of the sensor's.
    if (scheme.extras & SplitAlarms) Shunt(canvas, x, style);
    if (fire)
      ParallelSensor(canvas, scheme.sensors[i], x, style);
    else
      SeriesSensor(canvas, scheme.sensors[i], {x, TopWire}, style);
  }

  // The first detector counts as the one at the entry; the clock, the span, the route and the
  // reset arrow are all placed from its position.
  const double entryX = SensorX(0, count);
  if (scheme.extras & EntryDelay) Clock(canvas, {entryX, 22}, 14, scheme.extras & FixedDelay, style);
  if (scheme.extras & FixedDelay) Span(canvas, {entryX + 22, 22}, {entryX + 62, 22}, style.ink);
  if (scheme.extras & WalkRoute) {
    const double nextX = SensorX(1, count);
    // The dashes end at nextX + 4, where the 12-pixel head with its tip at nextX + 16 begins. With
    // detectors at 140 and 210 the route starts at 118 and its tip is at 226.
    DashedLine(canvas, {entryX - 22, 24}, {nextX + 4, 24}, 6, 2.4, style.accent);
    ArrowHead(canvas, {nextX + 16, 24}, {nextX, 24}, 12, style.accent);
  }
  if (scheme.extras & ControlReset) ResetArrow(canvas, {entryX - 24, 26}, 11, palette::Guard);
  // Both badges use the same spot, so a scheme should carry at most one of them; with both, the
  // flame would be painted over the shield.
  if (scheme.extras & GuardBadge) Shield(canvas, BadgeCentre, 14);
  if (scheme.extras & FireBadge) Flame(canvas, BadgeCentre, 15);
  // Drawn last so that the mark lies over the whole loop; its centre is midway between the wires
  // and in the middle of the detectors' span.
  if (unused) ForbiddenMark(canvas, {175, 80}, 32);
}

}  // namespace

std::vector<Picture> LoopPictures() {
  std::vector<Picture> pictures;
  // Nothing is drawn yet: each picture keeps a function that draws when called. Since scheme is a
  // reference to an entry of the static table, the captured reference outlives this loop;
  // iterating by value would leave it dangling.
  for (const LoopScheme& scheme : kLoopSchemes)
    pictures.push_back({scheme.file, [&scheme](Canvas& canvas) { DrawLoop(canvas, scheme); }});
  return pictures;
}

}  // namespace pictures
