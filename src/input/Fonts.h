#pragma once
// Fonts by family and pixel height; where the platform lacks Arial or Courier
// New, the font configuration gives the metric-compatible Liberation fonts.
#include <QFont>

namespace zhelvin {

enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

QFont ArialFont(int pixelSize, int style = Plain);
QFont CourierFont(int pixelSize, int style = Plain);

}  // namespace zhelvin
