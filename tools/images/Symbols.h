#pragma once
// The drawing vocabulary shared by all mode pictures: one palette, one line
// weight, and the schematic symbols (wires, resistor, detectors, siren, lamp,
// lock, station, envelope) and the small badges (clock, shield, flame ...).
#include <string_view>

#include "Canvas.h"

namespace pictures {

namespace palette {
inline constexpr Color Paper{250, 250, 246};
inline constexpr Color Ink{40, 52, 66};
inline constexpr Color Panel{226, 232, 238};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Guard{36, 100, 178};
inline constexpr Color Alarm{206, 48, 40};
inline constexpr Color Fire{232, 108, 24};
inline constexpr Color Glow{255, 200, 64};
inline constexpr Color Smoke{150, 158, 168};
inline constexpr Color Board{255, 246, 214};
inline constexpr Color Faded{184, 190, 197};
inline constexpr Color Signal{40, 140, 84};
}  // namespace palette

inline constexpr double WireWidth = 2.5;
inline constexpr double OutlineWidth = 2.0;

// Colours of one drawing: ink for wires and outlines, accent for the symbol
// inside, alarm for what raises the alarm (a greyed drawing greys all three).
struct Style {
  Color ink = palette::Ink;
  Color accent = palette::Guard;
  Color alarm = palette::Alarm;
};

// Building blocks.
void OutlinedDisc(Canvas& canvas, Point centre, double radius, Color fill, Color stroke);
void OutlinedBox(Canvas& canvas, Point topLeft, Point bottomRight, double corner, Color fill, Color stroke);
void DashedLine(Canvas& canvas, Point a, Point b, double dash, double width, Color c);
void ArrowHead(Canvas& canvas, Point tip, Point from, double size, Color c);
void Junction(Canvas& canvas, Point at, Color c);
void Terminal(Canvas& canvas, Point at, Color c);

// The device the wiring starts from: a labelled block with two terminals.
void DeviceBlock(Canvas& canvas, Point topLeft, Point bottomRight, std::string_view label, Color ink);
void Resistor(Canvas& canvas, Point centre, bool vertical, Color ink);

// Loop detectors. A guard detector sits in the wire; a fire detector between the wires.
void DetectorBox(Canvas& canvas, Point centre, const Style& style);
void DoorContactIcon(Canvas& canvas, Point centre, const Style& style);
void MotionIcon(Canvas& canvas, Point centre, const Style& style);
void PanicButtonIcon(Canvas& canvas, Point centre, const Style& style);
void KeyIcon(Canvas& canvas, Point centre, double size, Color c);
void FireDetector(Canvas& canvas, Point centre, const Style& style);
void SmokeIcon(Canvas& canvas, Point centre);
void HeatIcon(Canvas& canvas, Point centre, Color ink);
// An open switch between a and b, its lever raised towards the right end.
void SwitchContact(Canvas& canvas, Point a, Point b, Color ink);

// Badges above the wiring.
void Clock(Canvas& canvas, Point centre, double radius, bool fixedInterval, const Style& style);
void ResetArrow(Canvas& canvas, Point centre, double radius, Color c);
void Shield(Canvas& canvas, Point centre, double size);
void Flame(Canvas& canvas, Point centre, double size);
void Padlock(Canvas& canvas, Point centre, double size, bool open, Color body);
void Person(Canvas& canvas, Point head, double size, Color c);
void NumberBadge(Canvas& canvas, Point centre, std::string_view digit);
void ForbiddenMark(Canvas& canvas, Point centre, double radius);

// Relay loads, each drawn around its centre; the returned leads are where the
// two wires from the relay end on the load's left side.
struct Leads {
  Point top, bottom;
};
Leads Lamp(Canvas& canvas, Point centre);
Leads Siren(Canvas& canvas, Point centre);
Leads SignBoard(Canvas& canvas, Point centre, std::string_view text, Color textColor);
Leads Station(Canvas& canvas, Point centre, std::string_view label);
Leads LockLoad(Canvas& canvas, Point centre);
void Envelope(Canvas& canvas, Point centre, double width, double height, Color c);

}  // namespace pictures
