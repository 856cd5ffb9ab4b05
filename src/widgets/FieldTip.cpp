#include "widgets/FieldTip.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QToolTip>

namespace {

void showAt(QLineEdit* field, const QString& text) {
  // Below the cursor, clear of the text (the cursor's rectangle as the field
  // gives it to an input method).
  const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  QToolTip::showText(field->mapToGlobal(cursor.bottomLeft()), text, field);
}

// Qt hides a tooltip at every change of the active window or the focus. A
// text that a menu brought in (the Paste of a field's context menu) arrives
// while that menu is still closing, and the focus and activation it gives
// back come after, on some platforms and window managers only later: the
// tip would vanish with the menu. For a moment the keeper shows the tip
// again after each such change, until the user does something (a key, a
// click, the wheel), the field's text changes or the focus is moved away
// from it, each of which hides it as usual.
class Keeper : public QObject {
 public:
  static constexpr int kMilliseconds = 600;

  Keeper(QLineEdit* field, const QString& text) : QObject(field), mField(field), mText(text) {
    setObjectName(QStringLiteral("FieldTipKeeper"));
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(kMilliseconds, this, &QObject::deleteLater);
    // The field may still report the edit the tip answers (with the text
    // as it came in); what it holds then is the text shown with the tip.
    connect(field, &QLineEdit::textChanged, this, [this, field, shown = field->text()] {
      if (field->text() != shown) stop();
    });
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        stop();
        break;
      case QEvent::FocusOut:
        // Moved away (by the program too); a window that loses the
        // activation, or a menu that opens, takes the focus only for a time.
        if (object == mField) {
          const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
          if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            stop();
            break;
          }
        }
        keep();
        break;
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate:
      case QEvent::FocusIn:
      case QEvent::Leave:
      case QEvent::Close:
        keep();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void stop() {
    mDone = true;
    deleteLater();
  }
  // Shows the tip again once the change that hides it is over.
  void keep() {
    if (mDone || mPending) return;
    mPending = true;
    QTimer::singleShot(0, this, [this] {
      mPending = false;
      // Looked up as what it is now: the field may be on its way out.
      if (auto* field = qobject_cast<QLineEdit*>(mField.data()); !mDone && field) showAt(field, mText);
    });
  }

  // A widget, not a line edit: the keeper, a child of the field, still sees
  // events while the field is destroyed.
  QPointer<QWidget> mField;
  QString mText;
  bool mPending = false;
  bool mDone = false;
};

}  // namespace

namespace FieldTip {

void Show(QLineEdit* field, const QString& text) {
  if (field == nullptr) return;
  // One keeper per field: the newest tip is the one kept.
  delete field->findChild<QObject*>(QStringLiteral("FieldTipKeeper"), Qt::FindDirectChildrenOnly);
  showAt(field, text);
  new Keeper(field, text);
}

}  // namespace FieldTip
