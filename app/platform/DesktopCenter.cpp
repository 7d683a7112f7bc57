#include "platform/DesktopCenter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QMargins FrameOf(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

}  // namespace

DesktopCenter::DesktopCenter(QWidget* window) : QObject(window), window_(window) {
  window->installEventFilter(this);
}

bool DesktopCenter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::Show:
      if (!shown_) {
        shown_ = true;
        Place(FrameOf(*window_));
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
      // Once framed, the place stays the user's; an unframed placing waits for the frame.
      if (shown_ && placedWith_ && placedWith_->isNull()) {
        const QMargins frame = FrameOf(*window_);
        if (frame != *placedWith_) Place(frame);
      }
      break;
    default:
      break;
  }
  return false;
}

void DesktopCenter::Place(const QMargins& frame) {
  placedWith_ = frame;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  QRect outer(QPoint(), window_->size().grownBy(frame));
  outer.moveCenter(area.center());
  // A window larger than the area keeps its top-left corner, and so its title bar, inside.
  outer.moveTopLeft(QPoint(std::max(outer.left(), area.left()), std::max(outer.top(), area.top())));
  window_->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window_->size()));
}
