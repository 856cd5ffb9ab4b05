#pragma once

#include <QToolButton>

// A bevel button: a face of one flat colour (the palette's Button colour)
// with a one-pixel bevel, raised, or sunken while pressed, and a centred
// caption in the palette's ButtonText. The style's own button face shades
// the colour it is given (Fusion pales it with a gradient); this one shows
// exactly the colour set, so a caption colour chosen to read on it does.
// While disabled the face keeps its colour and loses its bevel, and the
// caption takes the Disabled group's ButtonText.
class BevelButton : public QToolButton {
  Q_OBJECT
 public:
  explicit BevelButton(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
