#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

// The main window's picture canvases (the hinge sketch, the web and mail
// icons): a picture drawn as backdrop at the top left corner, unscaled, on a
// transparent widget that never takes the focus and reports mouse presses and
// the mouse entering and leaving it.
class PictureCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit PictureCanvas(QWidget* parent = nullptr);

  QPixmap Backdrop() const { return mBackdrop; }
  // A null picture leaves the canvas empty. Given `resolutions` (the same
  // picture in several resolutions), the canvas draws the one that suits the
  // screen it is on at the backdrop's size.
  void setBackdrop(const QPixmap& picture, const QIcon& resolutions = QIcon());

  // A plate of this colour behind the picture, over the whole canvas, for a
  // picture drawn for a light background that must also read on a dark one;
  // an invalid colour (the default) leaves the canvas transparent.
  QColor Plate() const { return mPlate; }
  void setPlate(const QColor& colour);

 Q_SIGNALS:
  void mouseDown(QPoint position);
  void mouseEntered();
  void mouseExited();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QPixmap mBackdrop;
  QIcon mResolutions;
  QColor mPlate;
};
