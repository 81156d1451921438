/*
 * Reads the normal colours from the application palette at each call, so none is cached here, and
 * recolours a widget's text through its own palette.
 */
#include "input/Colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace zhelvin {

QColor WindowColor() { return QApplication::palette().color(QPalette::Base); }
QColor ButtonFaceColor() { return QApplication::palette().color(QPalette::Button); }
QColor HotLightColor() { return QApplication::palette().color(QPalette::Link); }

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

}  // namespace zhelvin
