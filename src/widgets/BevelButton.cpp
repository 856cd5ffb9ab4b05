/*
 * Paints a tool button by hand: a face filled with the palette's Button colour, a dark outline, a
 * one-pixel bevel while enabled, a centred caption, and a dotted frame while focused.
 */
#include "widgets/BevelButton.h"

#include <QPainter>
#include <QPen>

BevelButton::BevelButton(QWidget* parent) : QToolButton(parent) {
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setAutoRaise(false);
}

void BevelButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The colour group the widget is in now (Disabled, Inactive or Active).
  const QPalette& pal = palette();
  const QColor face = pal.color(QPalette::Button);
  const QRect all = rect();
  painter.fillRect(all, face);

  painter.setPen(face.darker(180));
  // The outline shrinks by one pixel so that it stays inside the widget: a 100×30 button is
  // outlined from (0,0) to (99,29).
  painter.drawRect(all.adjusted(0, 0, -1, -1));
  const bool sunken = isDown();
  if (isEnabled()) {
    const QRect bevel = all.adjusted(1, 1, -2, -2);
    const QColor light = face.lighter(118);
    const QColor shade = face.darker(125);
    // Light on the top and left with shade below looks raised; swapping the two while pressed
    // looks sunken.
    painter.setPen(sunken ? shade : light);
    painter.drawLine(bevel.topLeft(), bevel.topRight());
    painter.drawLine(bevel.topLeft(), bevel.bottomLeft());
    painter.setPen(sunken ? light : shade);
    painter.drawLine(bevel.bottomLeft(), bevel.bottomRight());
    painter.drawLine(bevel.topRight(), bevel.bottomRight());
  }

  painter.setFont(font());
  painter.setPen(pal.color(QPalette::ButtonText));
  // While pressed, the caption moves one pixel right and down along with the sunken bevel.
  const QRect caption = sunken ? all.translated(1, 1) : all;
  painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());

  // A dotted frame in the caption's colour: the style's focus frame would
  // tint the face.
  if (hasFocus()) {
    painter.setPen(QPen(pal.color(QPalette::ButtonText), 1, Qt::DotLine));
    // Inset four pixels, inside the bevel.
    painter.drawRect(all.adjusted(4, 4, -5, -5));
  }
}
