// An image that shows its picture from the top-left corner, scaled down to fit
// with its proportions kept, never enlarged.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

class TImage : public QWidget {
 public:
  explicit TImage(QWidget* parent);

  const QImage& Picture() const { return picture_; }
  void SetPicture(const QImage& picture);
  void Clear();

  // Where the picture is drawn; empty when there is none.
  QRect PictureRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};
