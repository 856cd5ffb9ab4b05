#pragma once

#include <QWidget>

#include "common/MyBaseWindow.h"
#include "widgets/FormColours.h"

class QKeyEvent;
class QPushButton;
class QResizeEvent;
class QTextEdit;

// The quick-help window: a short guide to a calculation, the unit
// conversions, the File and Settings menus, the report's keys and the
// material list. Modeless and single: asking
// for it again while it is open brings the same window back. Its text and
// title are read in the current language when it opens, and again when the
// language is switched while it is open.
class QuickHelp : public QWidget, public MyBaseWindow {
  Q_OBJECT

 public:
  ~QuickHelp() override;

  // The open quick-help window, or a new one that has run its opening.
  static QuickHelp* instance();

  // Help › Quick Help: shows the window (a new one, or the open one at its
  // normal size), in front and active.
  static QuickHelp* Present();

  QWidget* asWidget() override { return this; }

  QPushButton* cmdOK() const { return mCmdOK; }
  QTextEdit* txaQuickHelp() const { return mTxaQuickHelp; }

  static QString kQuickHelpTxt(const QString& lang);
  // The text as the window shows it: line feeds, the factors of the unit
  // lines with the decimal separator of the input fields, and the lines that
  // go on with the item above them joined to it so that the window wraps
  // them.
  static QString DisplayText(QString text);
  // The factors of the unit lines ("- 1 mil = 0.0254 mm", lines broken by
  // line feeds) with the decimal separator of the input fields.
  static QString UnitFactorsAsTheFieldsShowNumbers(QString text);

  void LanguageChanged() override;

  static QColor AreaBackground() { return FormColours::kTextAreaBackground; }
  static QColor DarkAreaBackground() { return FormColours::kDarkTextAreaBackground; }
  static QColor DarkAreaText() { return FormColours::kDarkTextAreaText; }

 protected:
  void Layout();
  void CreateControls();
  void Event_Opening();
  void cmdOK_Pressed();
  void resizeEvent(QResizeEvent* event) override;
  // Escape closes the window; Return outside the text presses OK.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QuickHelp();

  // The text area fills the window above the button; the button keeps its
  // width, centred at the bottom.
  void PlaceControls();

  QPushButton* mCmdOK = nullptr;
  QTextEdit* mTxaQuickHelp = nullptr;
};
