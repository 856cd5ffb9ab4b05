#include "common/ScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// A title bar must show at least this much on some screen to be grabbed.
constexpr int kTitleBarHeight = 24;
constexpr int kGrabbableWidth = 40;

QMargins& remembered() {
  static QMargins margins;
  return margins;
}

QList<QRect>& testAreas() {
  static QList<QRect> areas;
  return areas;
}

bool titleBarReachable(QPoint at, QSize frame, const QList<QRect>& areas) {
  const QRect titleBar(at, QSize(frame.width(), kTitleBarHeight));
  const int needed = std::min(kGrabbableWidth, frame.width());
  return std::any_of(areas.begin(), areas.end(), [&](const QRect& area) {
    const QRect shown = titleBar.intersected(area);
    return shown.width() >= needed && shown.height() >= kTitleBarHeight / 2;
  });
}

// Waits until the platform frames a window that was shown before its frame
// was known (a window manager adds it a moment after the window appears),
// then keeps it on the screen with that frame, once.
class FrameWatcher : public QObject {
 public:
  explicit FrameWatcher(QWidget* window) : QObject(window), mWindow(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched == mWindow && placed && mWindow->frameGeometry() != mWindow->geometry()) {
      mWindow->removeEventFilter(this);
      deleteLater();
      ScreenPlacement::KeepOnScreen(mWindow);
    }
    return false;
  }

 private:
  QWidget* mWindow;
};

qint64 surface(const QRect& r) { return r.isEmpty() ? 0 : qint64{r.width()} * r.height(); }

// Moves start..start+length into the area's span where it fits there; where
// it does not, its start goes to the span's start, so that the title bar and
// as much of the rest as there is room for show.
int intoSpan(int start, int length, int spanStart, int spanLength) {
  if (length > spanLength) return spanStart;
  return std::clamp(start, spanStart, spanStart + spanLength - length);
}

}  // namespace

namespace ScreenPlacement {

QPoint OnScreen(QPoint wanted, QSize frame, const QList<QRect>& areas) {
  if (areas.isEmpty()) return wanted;
  QPoint at = wanted;
  if (!titleBarReachable(wanted, frame, areas)) {
    const QRect& primary = areas.first();
    at = QPoint(primary.x() + (primary.width() - frame.width()) / 2,
                std::max(primary.y(), primary.y() + (primary.height() - frame.height()) / 2));
  }

  const QRect window(at, frame);
  QRegion screens;
  for (const QRect& area : areas) screens += area;
  if (QRegion(window).subtracted(screens).isEmpty()) return at;

  const QRect best = AreaShowingMost(window, areas);
  return QPoint(intoSpan(at.x(), frame.width(), best.x(), best.width()),
                intoSpan(at.y(), frame.height(), best.y(), best.height()));
}

QPoint OnScreen(QPoint wanted, QSize frame) { return OnScreen(wanted, frame, Areas()); }

QList<QRect> Areas() {
  if (!testAreas().isEmpty()) return testAreas();
  QList<QRect> areas;
  if (const QScreen* primary = QGuiApplication::primaryScreen()) areas.append(primary->availableGeometry());
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen != nullptr && screen != QGuiApplication::primaryScreen()) areas.append(screen->availableGeometry());
  }
  return areas;
}

void setAreasForTesting(const QList<QRect>& areas) { testAreas() = areas; }

QRect AreaShowingMost(const QRect& rect, const QList<QRect>& areas) {
  if (areas.isEmpty()) return {};
  // The first such in the list.
  const QRect* best = &areas.first();
  for (const QRect& area : areas) {
    if (surface(rect.intersected(area)) > surface(rect.intersected(*best))) best = &area;
  }
  return *best;
}

QSize FittedSize(QSize size, QSize minimum, QMargins frame, QSize area) {
  const QSize room = area.shrunkBy(frame);
  // Never larger than it is: a minimum above the size (none in Qt) would
  // otherwise grow the window.
  return size.boundedTo(room).expandedTo(minimum.boundedTo(size));
}

void RememberFrame(const QWidget* window) {
  if (window == nullptr || !window->isVisible()) return;
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
  if (margins.isNull() || margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0) {
    return;
  }
  remembered() = margins;
}

QMargins RememberedFrame() { return remembered(); }

void setRememberedFrameForTesting(QMargins margins) { remembered() = margins; }

QSize FrameSize(const QWidget* window) {
  if (window == nullptr) return {};
  return window->size().grownBy(FrameMargins(window));
}

QMargins FrameMargins(const QWidget* window) {
  if (window == nullptr) return {};
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  if (outer == inner) return RememberedFrame();
  return QMargins(std::max(0, inner.left() - outer.left()), std::max(0, inner.top() - outer.top()),
                  std::max(0, outer.right() - inner.right()), std::max(0, outer.bottom() - inner.bottom()));
}

void KeepOnScreen(QWidget* window) {
  if (window == nullptr) return;
  if (window->isVisible() && window->frameGeometry() == window->geometry()) {
    // Not framed yet, or never (no window manager): placed now with the
    // remembered frame, and again should a frame come.
    const QObjectList& children = window->children();
    const bool watched = std::any_of(children.begin(), children.end(),
                                     [](const QObject* child) { return dynamic_cast<const FrameWatcher*>(child); });
    if (!watched) new FrameWatcher(window);
  } else {
    RememberFrame(window);
  }
  const QList<QRect> areas = Areas();
  const QRect area = AreaShowingMost(QRect(window->pos(), FrameSize(window)), areas);
  if (!area.isEmpty()) {
    const QSize fitted = FittedSize(window->size(), window->minimumSize(), FrameMargins(window), area.size());
    if (fitted != window->size()) window->resize(fitted);
  }
  const QPoint at = OnScreen(window->pos(), FrameSize(window), areas);
  if (at != window->pos()) window->move(at);
}

}  // namespace ScreenPlacement
