#include "widgets/HiddenSelection.h"

#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QTextEdit>

namespace {

// A text area paints its selection in the colours of the palette's inactive
// group while it has no focus (in the active group while it has): that group
// gets a transparent highlight and the area's text colour.
void hideInactiveSelection(QTextEdit* area) {
  QPalette palette = area->palette();
  const QColor none(Qt::transparent);
  const QColor text = palette.color(QPalette::Active, QPalette::Text);
  if (palette.color(QPalette::Inactive, QPalette::Highlight) == none &&
      palette.color(QPalette::Inactive, QPalette::HighlightedText) == text)
    return;  // also ends the palette change this causes
  palette.setColor(QPalette::Inactive, QPalette::Highlight, none);
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
  area->setPalette(palette);
}

class Keeper : public QObject {
 public:
  explicit Keeper(QTextEdit* area) : QObject(area), mArea(area) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == mArea && event->type() == QEvent::PaletteChange) hideInactiveSelection(mArea);
    return false;
  }

 private:
  QTextEdit* mArea;
};

}  // namespace

namespace HiddenSelection {

void HideWithoutFocus(QTextEdit* area) {
  if (area == nullptr) return;
  hideInactiveSelection(area);
  area->installEventFilter(new Keeper(area));
}

}  // namespace HiddenSelection
