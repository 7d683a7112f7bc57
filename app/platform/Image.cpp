/*
 * Holds one picture and repaints after every change; painting draws it smoothly into the rectangle
 * that PictureRect computes.
 */
#include "platform/Image.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void TImage::Clear() {
  picture_ = QImage();
  update();
}

QRect TImage::PictureRect() const {
  if (picture_.isNull()) return {};
  QSize size = picture_.size();
  // Only a picture larger than the widget is scaled: 800 by 600 in a 400 by 400 widget is drawn
  // 400 by 300 at the top-left.
  if (size.width() > width() || size.height() > height()) size.scale(this->size(), Qt::KeepAspectRatio);
  return QRect(QPoint(0, 0), size);
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(PictureRect(), picture_);
}
