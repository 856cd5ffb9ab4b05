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

void PictureCanvas::paintEvent(QPaintEvent*) {
  if (mBackdrop.isNull()) return;
  QPainter painter(this);
  if (mResolutions.isNull()) {
    painter.drawPixmap(0, 0, mBackdrop);
    return;
  }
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
