#pragma once
// The colours of the input conventions, the same in every window.
#include <QColor>

class QWidget;

namespace zhelvin {

inline constexpr QRgb FocusYellow = qRgb(0xFF, 0xFF, 0x00);  // the control with the focus
inline constexpr QRgb PaleYellow = qRgb(0xFF, 0xFF, 0x96);   // companions of the focused control
inline constexpr QRgb FrameRed = qRgb(0xFF, 0x00, 0x00);     // frame of a glyph button without picture
inline constexpr QRgb CaptionMaroon = qRgb(0x80, 0x00, 0x00);
inline constexpr QRgb TextGreen = qRgb(0x00, 0x80, 0x00);
inline constexpr QRgb TextRed = qRgb(0xFF, 0x00, 0x00);
inline constexpr QRgb NoticeLime = qRgb(0x00, 0xFF, 0x00);

// Normal background of edit boxes, lists and combo boxes.
QColor WindowColor();
// Normal background of labels, check and radio boxes, track bars and glyph buttons.
QColor ButtonFaceColor();
// The colour of hyperlinks and hot-tracked items.
QColor HotLightColor();

// The colour a label or static text draws its text in.
void SetTextColour(QWidget* widget, const QColor& colour);

}  // namespace zhelvin
