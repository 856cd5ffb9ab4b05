/*
 * Paints a picture canvas: first an optional rounded plate of one colour over the whole widget,
 * then the backdrop at the top left corner, taken from the resolutions icon when one is given.
 * Mouse presses and the mouse entering and leaving are passed on as signals.
 */
#include "widgets/OrvalinMainCanvas.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
}

void PictureCanvas::setBackdrop(const QPixmap& picture, const QIcon& resolutions) {
  mBackdrop = picture;
  mResolutions = picture.isNull() ? QIcon() : resolutions;
  update();
}

void PictureCanvas::setPlate(const QColor& colour) {
  mPlate = colour;
  update();
}

void PictureCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (mPlate.isValid()) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mPlate);
    painter.drawRoundedRect(QRectF(rect()), 6, 6);
  }
  if (mBackdrop.isNull()) return;
  if (mResolutions.isNull()) {
    painter.drawPixmap(0, 0, mBackdrop);
    return;
  }
  // A backdrop of 200×100 device pixels at ratio 2 is 100×50 here, and the icon is asked for that
  // size at this screen's ratio.
  const QSize size = mBackdrop.deviceIndependentSize().toSize();
  painter.drawPixmap(QRect(QPoint(0, 0), size), mResolutions.pixmap(size, devicePixelRatioF()));
}

void PictureCanvas::mousePressEvent(QMouseEvent* event) {
  Q_EMIT mouseDown(event->position().toPoint());
  event->accept();
}

void PictureCanvas::enterEvent(QEnterEvent* event) {
  Q_EMIT mouseEntered();
  QWidget::enterEvent(event);
}

void PictureCanvas::leaveEvent(QEvent* event) {
  Q_EMIT mouseExited();
  QWidget::leaveEvent(event);
}
