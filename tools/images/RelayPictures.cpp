// A relay picture: the relay with its coil and open contact on the left, the
// two output wires, and what the relay switches on the right. A shield or a
// flame in the corner tells whether the relay serves guard or fire alarms.
#include <vector>

#include "Lettering.h"
#include "Pictures.h"
#include "Symbols.h"

namespace pictures {

namespace {

enum class Load { SmsCommand, Station, SignBoard, Lamp, Siren, Lock };
enum class Alarms { Any, Guard, Fire };

struct RelayScheme {
  std::string_view file;
  Load load;
  Alarms alarms;
  std::string_view number;  // of the siren, or empty
};

// In the order of the relay modes 0..10.
const std::vector<RelayScheme> kRelaySchemes = {
    {"SMS.jpg", Load::SmsCommand, Alarms::Any, ""},
    {"PCNGuard.jpg", Load::Station, Alarms::Guard, ""},
    {"TranspGuard.jpg", Load::SignBoard, Alarms::Guard, ""},
    {"Lamp.jpg", Load::Lamp, Alarms::Any, ""},
    {"Sirena1.jpg", Load::Siren, Alarms::Guard, "1"},
    {"Sirena2.jpg", Load::Siren, Alarms::Guard, "2"},
    {"PCNFire.jpg", Load::Station, Alarms::Fire, ""},
    {"TranspFire.jpg", Load::SignBoard, Alarms::Fire, ""},
    {"Sirena1Fire.jpg", Load::Siren, Alarms::Fire, "1"},
    {"Sirena2Fire.jpg", Load::Siren, Alarms::Fire, "2"},
    {"Locker.jpg", Load::Lock, Alarms::Any, ""},
};

constexpr double TopWire = 58, BottomWire = 106;
constexpr double BlockRight = 96;
constexpr Point LoadCentre{215, 82};
constexpr Point BadgeCentre{292, 24};
constexpr Point NumberCentre{262, 24};

void RelayBlock(Canvas& canvas) {
  const Color ink = palette::Ink;
  DeviceBlock(canvas, {8, 30}, {BlockRight, 130}, "РЕЛЕ", ink);
  OutlinedBox(canvas, {20, 64}, {38, 104}, 1.5, palette::White, ink);  // coil
  canvas.Line({20, 104}, {38, 64}, 1.6, ink);
  const Point fixedEnd{72, 68}, pivot{72, 98};
  canvas.Polyline({{BlockRight, TopWire}, {fixedEnd.x, TopWire}, fixedEnd}, WireWidth, ink);
  canvas.Polyline({{BlockRight, BottomWire}, {pivot.x, BottomWire}, pivot}, WireWidth, ink);
  canvas.Line({fixedEnd.x - 5, fixedEnd.y}, {fixedEnd.x + 1, fixedEnd.y}, WireWidth, ink);
  canvas.Line(pivot, {60, 70}, WireWidth, ink);
  DashedLine(canvas, {39, 84}, {65, 84}, 3.5, 1.6, ink);
  Terminal(canvas, {BlockRight, TopWire}, ink);
  Terminal(canvas, {BlockRight, BottomWire}, ink);
}

// Wires from the relay's terminals to the load's leads, with one jog each.
void Wire(Canvas& canvas, const Leads& leads) {
  for (auto [rail, lead] : {std::pair{TopWire, leads.top}, std::pair{BottomWire, leads.bottom}}) {
    const double jogX = lead.x - 16;
    canvas.Polyline({{BlockRight + 4, rail}, {jogX, rail}, {jogX, lead.y}, lead}, WireWidth, palette::Ink);
  }
}

// Switched by SMS commands: the message drives the coil; the contact switches whatever is connected.
void SmsCommand(Canvas& canvas) {
  for (double y : {TopWire, BottomWire}) {
    canvas.Line({BlockRight + 4, y}, {296, y}, WireWidth, palette::Ink);
    Terminal(canvas, {300, y}, palette::Ink);
  }
  Envelope(canvas, {200, 82}, 56, 32, palette::Signal);
  Label(canvas, {200, 38}, "SMS", 2, palette::Signal);
  DashedLine(canvas, {170, 82}, {112, 82}, 6, 2.4, palette::Signal);
  ArrowHead(canvas, {101, 82}, {112, 82}, 12, palette::Signal);
}

void DrawRelay(Canvas& canvas, const RelayScheme& scheme) {
  RelayBlock(canvas);
  const bool fire = scheme.alarms == Alarms::Fire;
  switch (scheme.load) {
    case Load::SmsCommand: SmsCommand(canvas); break;
    case Load::Station: Wire(canvas, Station(canvas, LoadCentre, "ПЦН")); break;
    case Load::SignBoard:
      Wire(canvas, SignBoard(canvas, {LoadCentre.x + 10, LoadCentre.y}, fire ? "ПОЖАР" : "ОХРАНА",
                             fire ? palette::Alarm : palette::Guard));
      break;
    case Load::Lamp: Wire(canvas, Lamp(canvas, LoadCentre)); break;
    case Load::Siren: Wire(canvas, Siren(canvas, LoadCentre)); break;
    case Load::Lock: Wire(canvas, LockLoad(canvas, LoadCentre)); break;
  }
  if (!scheme.number.empty()) NumberBadge(canvas, NumberCentre, scheme.number);
  if (scheme.alarms == Alarms::Guard) Shield(canvas, BadgeCentre, 14);
  if (fire) Flame(canvas, BadgeCentre, 15);
}

}  // namespace

std::vector<Picture> RelayPictures() {
  std::vector<Picture> pictures;
  for (const RelayScheme& scheme : kRelaySchemes)
    pictures.push_back({scheme.file, [&scheme](Canvas& canvas) { DrawRelay(canvas, scheme); }});
  return pictures;
}

}  // namespace pictures
