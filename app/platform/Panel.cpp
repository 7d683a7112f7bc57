/*
 * Converts TColor values to QColor and gives TPanel a one-pixel bevelled frame whose background
 * comes from its own palette. System colours are read from the application palette; other colours
 * are split into red, green and blue.
 */
#include "platform/Panel.h"

#include <QApplication>
#include <QPalette>

QColor ToQColor(TColor color) {
  if (IsSystemColor(color)) {
    const QPalette palette = QApplication::palette();
    switch (color) {
      case clWindowText: return palette.color(QPalette::WindowText);
      // Every system colour other than clWindowText takes the button colour.
      default: return palette.color(QPalette::Button);
    }
  }
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

TPanel::TPanel(QWidget* parent, Bevel bevel) : QFrame(parent), bevel_(bevel) {
  setFrameStyle(QFrame::Panel | (bevel == Bevel::Raised ? QFrame::Raised : QFrame::Sunken));
  setLineWidth(1);
  // Without auto-fill, the Window colour set by SetColor would not be painted.
  setAutoFillBackground(true);
  // Going through SetColor keeps color_ and the palette in step from the start.
  SetColor(clBtnFace);
}

void TPanel::SetColor(TColor color) {
  color_ = color;
  QPalette own = palette();
  own.setColor(QPalette::Window, ToQColor(color));
  setPalette(own);
}
