// A panel with a bevel and a colour of its own.
#pragma once

#include <QColor>
#include <QFrame>

#include "platform/Colors.h"

QColor ToQColor(TColor color);

class TPanel : public QFrame {
 public:
  enum class Bevel { Raised, Lowered };

  explicit TPanel(QWidget* parent, Bevel bevel = Bevel::Raised);

  TColor Color() const { return color_; }
  void SetColor(TColor color);

  Bevel BevelOuter() const { return bevel_; }

  // Whether the panel takes its parent's background. This platform draws no
  // visual styles, so the panel shows its own colour either way.
  bool ParentBackground() const { return parentBackground_; }
  void SetParentBackground(bool on) { parentBackground_ = on; }

 private:
  TColor color_ = clBtnFace;
  Bevel bevel_;
  bool parentBackground_ = true;
};
