#include "input/Fonts.h"

#include <QFontInfo>
#include <QHash>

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

// The family a font of the named family is drawn with: the family itself where
// it is installed, else the one the font configuration gives in its place.
// Asked for by that name, every further size and style is found at once,
// without the font database searching the substitutes again for each.
QFont InstalledFamilyFont(const QString& family, int pixelSize, int style) {
  static QHash<QString, QString> installed;
  const auto known = installed.constFind(family);
  if (known != installed.constEnd()) return PixelFont(*known, pixelSize, style);
  const QString drawnWith = QFontInfo(PixelFont(family, pixelSize, style)).family();
  installed.insert(family, drawnWith);
  return PixelFont(drawnWith, pixelSize, style);
}

}  // namespace

QFont ArialFont(int pixelSize, int style) { return InstalledFamilyFont(QStringLiteral("Arial"), pixelSize, style); }
QFont CourierFont(int pixelSize, int style) {
  return InstalledFamilyFont(QStringLiteral("Courier New"), pixelSize, style);
}

}  // namespace zhelvin
