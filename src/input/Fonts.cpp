#include "input/Fonts.h"

namespace zhelvin {

namespace {

QFont PixelFont(const QString& family, int pixelSize, int style) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold((style & Bold) != 0);
  font.setItalic((style & Italic) != 0);
  font.setUnderline((style & Underline) != 0);
  return font;
}

}  // namespace

QFont ArialFont(int pixelSize, int style) { return PixelFont(QStringLiteral("Arial"), pixelSize, style); }
QFont CourierFont(int pixelSize, int style) { return PixelFont(QStringLiteral("Courier New"), pixelSize, style); }

}  // namespace zhelvin
