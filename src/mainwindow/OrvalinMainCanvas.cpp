/*
 * Paints a stored pixmap unscaled at the widget's top-left corner and reports mouse presses,
 * entering and leaving as signals; setBackdrop stores the pixmap and schedules a repaint, and a
 * null pixmap paints nothing.
 */
#include "mainwindow/OrvalinMainCanvas.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
}

void PictureCanvas::setBackdrop(const QPixmap& picture) {
  mBackdrop = picture;
  update();
}

void PictureCanvas::paintEvent(QPaintEvent*) {
  if (mBackdrop.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, mBackdrop);
}

void PictureCanvas::mousePressEvent(QMouseEvent* event) {
  // The press position is in widget coordinates, rounded to whole pixels.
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
