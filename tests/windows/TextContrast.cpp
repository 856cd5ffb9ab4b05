#include "TextContrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QRegion>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "widgets/OrvalinMainCanvas.h"

namespace TextContrast {
namespace {

double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
  const QColor c = colour.toRgb();
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

QString nameOf(const QWidget* w) {
  const QString name = w->objectName();
  return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
}

// The text a control shows, or nothing when it shows none (or is not a kind
// of control that shows text).
std::optional<QString> shownText(QWidget* w) {
  QString text;
  if (const auto* label = qobject_cast<QLabel*>(w)) {
    if (!label->pixmap().isNull()) return std::nullopt;
    text = label->text();
  } else if (const auto* button = qobject_cast<QAbstractButton*>(w)) {
    text = button->text();
  } else if (const auto* box = qobject_cast<QGroupBox*>(w)) {
    text = box->title();
  } else if (const auto* field = qobject_cast<QLineEdit*>(w)) {
    text = field->text();
  } else if (const auto* combo = qobject_cast<QComboBox*>(w)) {
    text = combo->currentText();
  } else if (const auto* area = qobject_cast<QTextEdit*>(w)) {
    text = area->toPlainText().simplified().left(40);
  } else if (qobject_cast<QHeaderView*>(w) != nullptr) {
    // The material lists draw their headings in fixed pairs of colours of
    // their own (white on dark grey, black on light grey).
    return std::nullopt;
  } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
    if (view->model() == nullptr || view->model()->rowCount() == 0) return std::nullopt;
    text = QStringLiteral("rows");
  } else if (const auto* bar = qobject_cast<QMenuBar*>(w)) {
    for (const QAction* action : bar->actions()) text += action->text() + QLatin1Char(' ');
  } else {
    return std::nullopt;
  }
  if (text.trimmed().isEmpty()) return std::nullopt;
  return text;
}

// Where the control draws its text, in window coordinates: a scroll area's
// viewport, any other control's own rectangle without the controls that lie
// on it.
QRegion textArea(QWidget* w, QWidget* window) {
  QWidget* painted = w;
  if (auto* scroll = qobject_cast<QAbstractScrollArea*>(w)) painted = scroll->viewport();
  QRegion area(QRect(painted->mapTo(window, QPoint(0, 0)), painted->size()));
  for (QWidget* child : painted->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->isVisibleTo(window) && !child->isWindow()) {
      area -= QRect(child->mapTo(window, QPoint(0, 0)), child->size());
    }
  }
  return area.intersected(QRect(QPoint(0, 0), window->size()));
}

QImage grab(QWidget* window, const QRect& rect) {
  return window->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of `rect` that lie in `area`, as positions in both images (which
// may have more pixels than the window has points).
template <typename Visit>
void forEachPixel(const QImage& image, const QRect& rect, const QRegion& area, Visit visit) {
  const double ratio = image.devicePixelRatio();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QPoint point = rect.topLeft() + QPoint(int(x / ratio), int(y / ratio));
      if (area.contains(point)) visit(x, y);
    }
  }
}

struct Measured {
  bool found = false;
  QColor text;
  QColor worstBackground;
  double ratio = std::numeric_limits<double>::infinity();
};

// Draws the window's `rect` with `role` of `w` transparent and compares.
Measured measure(QWidget* w, QWidget* window, const QRegion& area, QPalette::ColorRole role) {
  const QRect rect = area.boundingRect();
  const QImage drawn = grab(window, rect);
  const QPalette original = w->palette();
  QPalette hidden = original;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    hidden.setColor(group, role, Qt::transparent);
  }
  w->setPalette(hidden);
  const QImage behind = grab(window, rect);
  w->setPalette(original);

  Measured m;
  m.text = original.color(original.currentColorGroup(), role);
  forEachPixel(drawn, rect, area, [&](int x, int y) {
    if (drawn.pixel(x, y) == behind.pixel(x, y)) return;
    m.found = true;
    const QColor background = behind.pixelColor(x, y);
    const double ratio = Ratio(m.text, background);
    if (ratio < m.ratio) {
      m.ratio = ratio;
      m.worstBackground = background;
    }
  });
  return m;
}

QString describe(const QColor& c) { return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

}  // namespace

double Ratio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList Below(QWidget* window, double minimum, const QStringList& alsoDisabled) {
  QStringList found;
  const QList<QWidget*> controls = window->findChildren<QWidget*>();
  for (QWidget* w : controls) {
    if (w->window() != window || !w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0) continue;
    if (!w->isEnabled() && !alsoDisabled.contains(w->objectName())) continue;
    // A popup's line edit or view belongs to the popup, drawn by it.
    if (qobject_cast<QComboBox*>(w->parentWidget()) != nullptr) continue;
    const std::optional<QString> text = shownText(w);
    if (!text) continue;
    const QRegion area = textArea(w, window);
    if (area.isEmpty()) continue;
    // The role the control says it draws its text in, else the other text
    // roles in turn (a popup draws in Text, a menu bar in ButtonText).
    std::optional<Measured> result;
    for (const QPalette::ColorRole role :
         {w->foregroundRole(), QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      const Measured m = measure(w, window, area, role);
      if (m.found) {
        result = m;
        break;
      }
    }
    const QString where = QStringLiteral("%1 \"%2\"").arg(nameOf(w), *text);
    if (!result) {
      found << where + QStringLiteral(": its text is not drawn in a colour of its palette");
      continue;
    }
    if (result->ratio < minimum) {
      found << QStringLiteral("%1: text %2 on %3 is %4:1")
                   .arg(where, describe(result->text), describe(result->worstBackground))
                   .arg(result->ratio, 0, 'f', 2);
    }
  }
  return found;
}

double InkContrast(QWidget* window, QWidget* canvas, double inkContrast) {
  auto* picture = qobject_cast<PictureCanvas*>(canvas);
  if (picture == nullptr || picture->Backdrop().isNull()) return 0;
  const QRect rect(canvas->mapTo(window, QPoint(0, 0)), canvas->size());
  const QImage drawn = grab(window, rect);
  const QPixmap backdrop = picture->Backdrop();
  picture->setBackdrop(QPixmap());
  const QImage behind = grab(window, rect);
  picture->setBackdrop(backdrop);

  double worst = std::numeric_limits<double>::infinity();
  bool inked = false;
  forEachPixel(drawn, rect, QRegion(rect), [&](int x, int y) {
    const QColor ink = drawn.pixelColor(x, y);
    if (drawn.pixel(x, y) == behind.pixel(x, y) || Ratio(ink, Qt::white) < inkContrast) return;
    inked = true;
    worst = std::min(worst, Ratio(ink, behind.pixelColor(x, y)));
  });
  return inked ? worst : 0;
}

}  // namespace TextContrast
