// Centres a window on the primary screen's work area as a whole, frame included. The frame
// is known only once the window manager has framed the window, so the window is placed when
// it first shows and placed again while the frame it reports differs from the one it was
// placed with.
#pragma once

#include <QMargins>
#include <QObject>

#include <optional>

class QWidget;

class DesktopCenter : public QObject {
 public:
  // Watches `window`, which owns it.
  explicit DesktopCenter(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place(const QMargins& frame);

  QWidget* window_;
  bool shown_ = false;
  std::optional<QMargins> placedWith_;
};
