/*
 * Finds the texts of a window that need more room than their control gives them, and returns one
 * report line for each. The window overload walks every child widget and passes each control to a
 * check that fits its kind. Group box titles get their own check, and a main window's menus are
 * checked last. Each check takes the needed pixels from the control's font metrics and the
 * available pixels from the rectangle the style lays the text into. A shared Collector records a
 * line only when needed exceeds available. The line-edit overload runs the single-field check
 * alone.
 */
#include "TextFit.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

namespace TextFit {
namespace {

// What the user reads: a single "&" marks the mnemonic and is not drawn.
QString shown(QString text) {
  // Each "&" followed by another character is dropped and that character is kept, so "&&" gives
  // one "&" and "Save && &Quit" gives "Save & Quit"; a trailing lone "&" stays.
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// Falls back to the class name so a control without an object name can still be told apart in a
// report.
QString nameOf(const QWidget* w) {
  const QString name = w->objectName();
  return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
}

// Gathers the report lines of one run; a text that needs exactly the room it has is not reported.
class Collector {
 public:
  void width(const QWidget* w, const QString& text, int needed, int available) {
    if (needed > available) add(w, text, QStringLiteral("width"), needed, available);
  }
  void height(const QWidget* w, const QString& text, int needed, int available) {
    if (needed > available) add(w, text, QStringLiteral("height"), needed, available);
  }
  QStringList found;

 private:
  void add(const QWidget* w, const QString& text, const QString& what, int needed, int available) {
    // For example: control1 "Materialeigenschaften": needs 140 width px, has 22.
    found << QStringLiteral("%1 \"%2\": needs %3 %4 px, has %5").arg(nameOf(w), text, what).arg(needed).arg(available);
  }
};

void checkLabel(const QLabel* label, Collector& out) {
  // Empty labels and labels showing a pixmap are not measured.
  if (label->text().isEmpty() || !label->pixmap().isNull()) return;
  // The label's margin is taken from all four sides of its contents rectangle.
  const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                    -label->margin());
  const QFontMetrics fm(label->font());
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  if (rich) {
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    // A zero document margin makes the document's size the size of the text alone.
    doc.setDocumentMargin(0);
    doc.setHtml(label->text());
    if (label->wordWrap()) {
      // When wrapping, the width is the wrap width, so only the height can overflow.
      doc.setTextWidth(area.width());
      out.height(label, doc.toPlainText(), qCeil(doc.size().height()), area.height());
    } else {
      out.width(label, doc.toPlainText(), qCeil(doc.idealWidth()), area.width());
      out.height(label, doc.toPlainText(), qCeil(doc.size().height()), area.height());
    }
    return;
  }
  const QStringList lines = label->text().split(QLatin1Char('\n'));
  if (label->wordWrap()) {
    // Wrapped: every word must fit on a line of its own, and all the lines
    // the text wraps into must fit in the height. A text that breaks its own
    // lines means them as they stand: none of them may wrap again (that
    // leaves a lone word before the break).
    for (const QString& line : lines) {
      // Only a text that breaks its own lines needs each line to fit whole; a single-line text may
      // wrap anywhere between words.
      if (lines.size() > 1) out.width(label, line, fm.horizontalAdvance(line), area.width());
      for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        out.width(label, word, fm.horizontalAdvance(word), area.width());
      }
    }
    // The very tall rectangle keeps height from limiting the measurement, so the result is the
    // full height of the text wrapped at the label's width.
    const QRect needed = fm.boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, label->text());
    out.height(label, label->text(), needed.height(), area.height());
    return;
  }
  for (const QString& line : lines) out.width(label, line, fm.horizontalAdvance(line), area.width());
  // Without wrapping, each line takes one font height: three lines at 16 px need 48 px.
  out.height(label, label->text(), static_cast<int>(lines.size()) * fm.height(), area.height());
}

void checkPushButton(const QPushButton* button, Collector& out) {
  const QString text = shown(button->text());
  if (text.isEmpty()) return;
  // The option is filled in the way the button paints itself, so that the style's contents
  // rectangle matches the one the text is really drawn in.
  QStyleOptionButton opt;
  opt.initFrom(button);
  // The style gets the text with its mnemonic marker, but the measurement uses the shown text.
  opt.text = button->text();
  opt.icon = button->icon();
  opt.iconSize = button->iconSize();
  if (button->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  if (button->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
  const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
  const QFontMetrics fm(button->font());
  int needed = fm.horizontalAdvance(text);
  // An icon adds its width plus a 4 px gap before the text.
  if (!opt.icon.isNull()) needed += opt.iconSize.width() + 4;
  out.width(button, text, needed, area.width());
  out.height(button, text, fm.height(), area.height());
}

void checkIndicatorButton(const QAbstractButton* button, QStyle::SubElement contents, Collector& out) {
  const QString text = shown(button->text());
  if (text.isEmpty()) return;
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = button->text();
  const QRect area = button->style()->subElementRect(contents, &opt, button);
  const QFontMetrics fm(button->font());
  // The label is drawn from the contents' left edge to the control's right.
  out.width(button, text, fm.horizontalAdvance(text), button->rect().right() + 1 - area.left());
  // The text is checked against the full height of the control, not the height of the contents
  // rectangle.
  out.height(button, text, fm.height(), button->height());
}

void checkToolButton(const QToolButton* button, Collector& out) {
  const QString text = shown(button->text());
  // An icon-only button without an icon shows its text.
  if (text.isEmpty() || (button->toolButtonStyle() == Qt::ToolButtonIconOnly && !button->icon().isNull())) return;
  const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  // The room is the button less its default frame width on every side.
  const QRect area = button->rect().adjusted(frame, frame, -frame, -frame);
  const QFontMetrics fm(button->font());
  out.width(button, text, fm.horizontalAdvance(text), area.width());
  out.height(button, text, fm.height(), area.height());
}

void checkGroupBox(const QGroupBox* box, Collector& out) {
  if (box->title().isEmpty()) return;
  QStyleOptionGroupBox opt;
  opt.initFrom(box);
  opt.text = box->title();
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.textAlignment = box->alignment();
  // The frame, label and, for a checkable box, check box sub-controls are requested so the label's
  // place allows for each of them.
  opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (box->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (box->isFlat()) opt.features |= QStyleOptionFrame::Flat;
  const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
  // The style sizes the label to its text; it must end inside the frame.
  out.width(box, shown(box->title()), label.right() + 1, box->width() - 1);
}

void checkComboBox(const QComboBox* combo, Collector& out) {
  QStyleOptionComboBox opt;
  opt.initFrom(combo);
  opt.editable = combo->isEditable();
  opt.frame = combo->hasFrame();
  // All sub-controls are requested so the edit field is placed beside the arrow button.
  opt.subControls = QStyle::SC_All;
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
  const QFontMetrics fm(combo->font());
  // Every row can become the shown one.
  for (int i = 0; i < combo->count(); ++i) {
    const QString text = combo->itemText(i);
    int needed = fm.horizontalAdvance(text);
    if (!combo->itemIcon(i).isNull()) needed += combo->iconSize().width() + 4;
    out.width(combo, text, needed, field.width());
  }
}

void checkColumnHeadings(const QTreeView* view, Collector& out) {
  const QHeaderView* header = view->header();
  // A hidden header, a view without a model, and hidden or empty sections are skipped.
  if (header == nullptr || header->isHidden() || view->model() == nullptr) return;
  const QFontMetrics fm(header->font());
  for (int i = 0; i < header->count(); ++i) {
    if (header->isSectionHidden(i)) continue;
    const QString text = view->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    if (text.isEmpty()) continue;
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.rect = QRect(0, 0, header->sectionSize(i), header->height());
    opt.section = i;
    opt.text = text;
    opt.orientation = Qt::Horizontal;
    // The sort indicator is set only on the section the header sorts by, so that section's label
    // rectangle leaves room for it.
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i) {
      opt.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                             : QStyleOptionHeader::SortUp;
    }
    const QRect area = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
    // The report is filed under the header view, not the tree view.
    out.width(header, QStringLiteral("column %1: %2").arg(i).arg(text), fm.horizontalAdvance(text), area.width());
  }
}

void checkMenus(const QMenuBar* bar, const QWidget* window, Collector& out) {
  // All titles in one row inside the window, without an overflow button.
  out.width(bar, QStringLiteral("menu titles"), bar->sizeHint().width(), window->width());
  // A menu is as wide as its widest item; it must still fit on the screen.
  const QScreen* screen = window->screen();
  // If the window has no screen, a width of 1024 px is assumed.
  const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : 1024;
  QList<const QMenu*> menus;
  for (const QAction* action : bar->actions()) {
    if (action->menu() != nullptr) menus << action->menu();
  }
  // The list grows while it is walked, by index rather than by iterator, so submenus at every
  // depth are visited after their parents.
  for (qsizetype i = 0; i < menus.size(); ++i) {
    for (const QAction* action : menus[i]->actions()) {
      if (action->menu() != nullptr) menus << action->menu();
    }
    // A menu is reported by its title and measured by its size hint.
    out.width(menus[i], menus[i]->title(), menus[i]->sizeHint().width(), screenWidth);
  }
}

// A line edit draws its text in the contents of its frame less its text
// margins and two pixels at either side; text wider than that (with a pixel
// for the cursor) scrolls, and part of it is out of sight.
void checkLineEdit(const QLineEdit* field, Collector& out) {
  if (field->text().isEmpty()) return;
  QStyleOptionFrame opt;
  opt.initFrom(field);
  opt.rect = field->rect();
  // The frame width counts only when the field has a frame, matching what the field draws.
  opt.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, field) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  const QRect area = field->style()
                         ->subElementRect(QStyle::SE_LineEditContents, &opt, field)
                         .marginsRemoved(field->textMargins())
                         .adjusted(2, 0, -2, 0);
  const QFontMetrics fm(field->font());
  out.width(field, field->text(), fm.horizontalAdvance(field->text()) + 1, area.width());
}

}  // namespace

// Only the field's text is checked; an empty text gives an empty list.
QStringList Clipped(const QLineEdit* field) {
  Collector out;
  checkLineEdit(field, out);
  return out.found;
}

QStringList Clipped(QWidget* window) {
  Collector out;
  // findChildren returns descendants at every depth, not only direct children.
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (const QWidget* w : widgets) {
    // A control the program hides until it has something to say (the
    // validity warning) is checked too; Qt's own hidden helpers are not.
    const bool hiddenHelper = !w->isVisibleTo(window) && w->objectName().startsWith(QLatin1String("qt_"));
    // Widgets whose top-level window is another one, such as popups and dialogs parented here, are
    // skipped, and so are widgets with no width yet.
    if (hiddenHelper || w->window() != window || w->width() <= 0) continue;
    // Line edits get no check in this pass; only the single-field overload measures them.
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      checkLabel(label, out);
    } else if (const auto* push = qobject_cast<const QPushButton*>(w)) {
      checkPushButton(push, out);
    } else if (const auto* check = qobject_cast<const QCheckBox*>(w)) {
      checkIndicatorButton(check, QStyle::SE_CheckBoxContents, out);
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
      checkIndicatorButton(radio, QStyle::SE_RadioButtonContents, out);
    } else if (const auto* tool = qobject_cast<const QToolButton*>(w)) {
      checkToolButton(tool, out);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
      checkComboBox(combo, out);
    } else if (const auto* tree = qobject_cast<const QTreeView*>(w)) {
      checkColumnHeadings(tree, out);
    }
    // Group boxes are checked apart from the chain above.
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) checkGroupBox(box, out);
  }
  // Only a main window has its menu bar and menus checked.
  if (auto* main = qobject_cast<QMainWindow*>(window); main != nullptr && main->menuBar() != nullptr) {
    checkMenus(main->menuBar(), window, out);
  }
  return out.found;
}

}  // namespace TextFit
