#include "mainwindow/OrvalinMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "common/MainWindowRegistry.h"
#include "core/DesignReport.h"
#include "core/Globals.h"
#include "mainwindow/MainMenuBar.h"
#include "model/theHinge.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"
#include "widgets/OrvalinMainCanvas.h"
#include "widgets/ResultTextFieldForce.h"
#include "widgets/ResultTextFieldRotation.h"
#include "widgets/ResultTextFieldStiffness.h"
#include "widgets/ResultTextFieldStress.h"

namespace {
QPointer<OrvalinMain>& liveWindow() {
  static QPointer<OrvalinMain> window;
  return window;
}
}  // namespace

OrvalinMain::OrvalinMain(QWidget* parent) : QMainWindow(parent) {
  // The window counts as the live one from here on, so that anything asking
  // for it while it is still being built (an error report, say) gets this
  // window instead of building a second one.
  liveWindow() = this;
  MainWindowRegistry::setMainWindow(this);
  Layout();
  CreateControls();
  AddMenuHandlers();
}

OrvalinMain::~OrvalinMain() {
  // The one menu bar outlives the window that shows it; its handlers call
  // this window, so they go.
  MainMenuBar* bar = menuBarOfWindow();
  if (bar != nullptr && bar->parent() == this) {
    bar->clearHandlers();
    bar->setParent(nullptr);
  }
}

OrvalinMain* OrvalinMain::instance() {
  if (liveWindow().isNull()) {
    auto* window = new OrvalinMain();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Open();
  }
  return liveWindow().data();
}

void OrvalinMain::Open() {
  if (!mOpened) {
    mOpened = true;
    Event_Opening();
  }
  show();
}

QWidget* OrvalinMain::control(const QString& controlName, int index) const {
  for (QWidget* w : mForm->findChildren<QWidget*>(controlName)) {
    const QVariant stored = w->property("index");
    if (index < 0 ? !stored.isValid() : (stored.isValid() && stored.toInt() == index)) return w;
  }
  return nullptr;
}

MainMenuBar* OrvalinMain::menuBarOfWindow() const { return qobject_cast<MainMenuBar*>(menuWidget()); }

QAction* OrvalinMain::menuItem(const QString& itemName) const {
  MainMenuBar* bar = menuBarOfWindow();
  if (bar == nullptr) throw Globals::NilObjectException("The main window has no menu bar");
  QAction* a = bar->item(itemName);
  if (a == nullptr) throw Globals::NilObjectException("Menu item not found: " + itemName.toStdString());
  return a;
}

double OrvalinMain::UserInputD1() const { return txtD1->MetricSIvalue(); }
double OrvalinMain::UserInputD2() const { return txtD2->MetricSIvalue(); }
double OrvalinMain::UserInputDZ() const { return txtDZ->MetricSIvalue(); }
double OrvalinMain::UserInputH() const { return txtH->MetricSIvalue(); }
double OrvalinMain::UserInputL() const { return txtL->MetricSIvalue(); }
double OrvalinMain::UserInputT() const { return txtT->MetricSIvalue(); }
double OrvalinMain::UserInputEmod() const { return static_cast<double>(txtEmod->MetricSIvalue()); }
double OrvalinMain::UserInputYieldStress() const { return txtMaxS->MetricSIvalue(); }

QString OrvalinMain::CopyrightLine() { return DesignReport::CopyrightLine(2024); }

void OrvalinMain::BindEvents() {
  connect(txtEmod, &QLineEdit::textChanged, this, [this] { txtEmod_TextChanged(); });
  connect(txtEmod, &NumTextField::keyReleased, this, [this](int key) { txtEmod_KeyUp(key); });
  connect(txtMaxS, &QLineEdit::textChanged, this, [this] { txtMaxS_TextChanged(); });
  connect(cmdMaterial, &QPushButton::clicked, this, [this] { cmdMaterial_Pressed(); });
  mMaterials.Attach(lstMat, [this](int) { lstMat_SelectionChanged(); });
  lstMat->setCompareRowsHandler(
      [this](int row1, int row2, int column, int& result) { return lstMat_RowComparison(row1, row2, column, result); });
  connect(cnvWeb, &PictureCanvas::mouseDown, this, [this](QPoint p) { cnvWeb_MouseDown(p.x(), p.y()); });
  connect(cnvWeb, &PictureCanvas::mouseEntered, this, [this] { cnvWeb_MouseEnter(); });
  connect(cnvWeb, &PictureCanvas::mouseExited, this, [this] { cnvWeb_MouseExit(); });
  connect(cnvMail, &PictureCanvas::mouseEntered, this, [this] { cnvMail_MouseEnter(); });
  connect(cnvMail, &PictureCanvas::mouseExited, this, [this] { cnvMail_MouseExit(); });
  connect(cnvMail, &PictureCanvas::mouseDown, this, [this](QPoint p) { cnvMail_MouseDown(p.x(), p.y()); });

  const struct {
    NumTextFieldDimension* field;
    void (OrvalinMain::*changed)();
    void (OrvalinMain::*keyUp)(int);
  } dimensions[] = {
      {txtD1, &OrvalinMain::txtD1_TextChanged, &OrvalinMain::txtD1_KeyUp},
      {txtD2, &OrvalinMain::txtD2_TextChanged, &OrvalinMain::txtD2_KeyUp},
      {txtH, &OrvalinMain::txtH_TextChanged, &OrvalinMain::txtH_KeyUp},
      {txtT, &OrvalinMain::txtT_TextChanged, &OrvalinMain::txtT_KeyUp},
      {txtL, &OrvalinMain::txtL_TextChanged, &OrvalinMain::txtL_KeyUp},
      {txtDZ, &OrvalinMain::txtDZ_TextChanged, &OrvalinMain::txtDZ_KeyUp},
  };
  for (const auto& d : dimensions) {
    connect(d.field, &QLineEdit::textChanged, this, [this, f = d.changed] { (this->*f)(); });
    connect(d.field, &NumTextField::keyReleased, this, [this, f = d.keyUp](int key) { (this->*f)(key); });
  }

  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Pressed(); });
  connect(cmdCalculate, &QToolButton::clicked, this, [this] { cmdCalculate_Pressed(); });
  connect(cmdClearAllInput, &QPushButton::clicked, this, [this] { cmdClearAllInput_Pressed(); });
  connect(cmdLoadExample, &QPushButton::clicked, this, [this] { cmdLoadExample_Pressed(); });

  // Every control that can hold the focus: the menu's shortcuts go before
  // the keys a control would claim (see MenuShortcutFirst); the list would
  // also take the space bar for itself (see SpaceBarFilter).
  for (QWidget* control : mForm->findChildren<QWidget*>()) {
    if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(this);
    // Who made a field's selection (see NoteSelectionByFocus).
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
      connect(field, &QLineEdit::selectionChanged, this, [this, field] { FieldSelectionChanged(field); });
    }
  }
}

bool OrvalinMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) NoteSelectionByFocus(watched, static_cast<QFocusEvent*>(event));
  if (SpaceBarFilter(watched, event)) return true;
  if (event->type() == QEvent::ShortcutOverride && MenuShortcutFirst(static_cast<QKeyEvent*>(event))) {
    // Not claimed by the control: the key goes on to the menu's shortcut.
    event->ignore();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool OrvalinMain::MenuShortcutFirst(const QKeyEvent* key) const {
  // Before a key becomes a shortcut, the focused control may claim it. A
  // text field claims all its editing keys, and on X11 those include keys of
  // the menu (Ctrl+E moves to the end of the line). The field keeps only the
  // editing commands a user expects of it; copy is not among them, since the
  // window's copy shortcut copies a selection of the focused field as such
  // (CopyShortcut).
  if (key->matches(QKeySequence::Copy)) return true;
  for (const QKeySequence::StandardKey kept :
       {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll}) {
    if (key->matches(kept)) return false;
  }
  const MainMenuBar* bar = menuBarOfWindow();
  return bar != nullptr && bar->isItemShortcut(*key);
}

bool OrvalinMain::CopyShortcut() {
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (field != nullptr && isAncestorOf(field) && field->hasSelectedText() && field->echoMode() == QLineEdit::Normal) {
    QGuiApplication::clipboard()->setText(field->selectedText());
    return true;
  }
  return _MyEditCopy_Action();
}

void OrvalinMain::AddMenuHandlers() {
  MainMenuBar* bar = menuBarOfWindow();
  if (bar == nullptr) throw Globals::NilObjectException("The main window has no menu bar");
  const auto add = [this, bar](const char* item, bool (OrvalinMain::*action)()) {
    // Called through the pointer, so a derived window's override is taken.
    bar->registerHandler(QString::fromLatin1(item), [this, action] { return (this->*action)(); });
  };
  add("hlpQuickHelp", &OrvalinMain::_hlpQuickHelp_Action);
  add("hlpFullHelp", &OrvalinMain::_hlpFullHelp_Action);
  add("MyEditCopy", &OrvalinMain::CopyShortcut);
  add("FileSaveConfig", &OrvalinMain::_FileSaveConfig_Action);
  add("FileLoadConfig", &OrvalinMain::_FileLoadConfig_Action);
  add("SettingsSaveAtExit", &OrvalinMain::_SettingsSaveAtExit_Action);
  add("SettingsDutch", &OrvalinMain::_SettingsDutch_Action);
  add("SettingsEnglish", &OrvalinMain::_SettingsEnglish_Action);
  add("SettingsImperial", &OrvalinMain::_SettingsImperial_Action);
  add("SettingsMetric", &OrvalinMain::_SettingsMetric_Action);
  add("SettingsGerman", &OrvalinMain::_SettingsGerman_Action);
  add("SettingsFrench", &OrvalinMain::_SettingsFrench_Action);
  add("HelpWebsite", &OrvalinMain::_HelpWebsite_Action);
  add("HelpMail", &OrvalinMain::_HelpMail_Action);
  add("MakeDocument", &OrvalinMain::_MakeDocument_Action);
  add("SettingsSpanish", &OrvalinMain::_SettingsSpanish_Action);
  add("SettingsCHMViewerInstalled", &OrvalinMain::_SettingsCHMViewerInstalled_Action);
  add("HelpDonate", &OrvalinMain::_HelpDonate_Action);
  add("HelpCheckforUpdate", &OrvalinMain::_HelpCheckforUpdate_Action);
  add("HelpAbout", &OrvalinMain::_HelpAbout_Action);
  add("UpdateCheckWeekly", &OrvalinMain::_UpdateCheckWeekly_Action);
  add("UpdateCheckMonthly", &OrvalinMain::_UpdateCheckMonthly_Action);
  add("UpdateCheckNever", &OrvalinMain::_UpdateCheckNever_Action);
  add("UpdateCheckCheckNow", &OrvalinMain::_UpdateCheckCheckNow_Action);

  // The Edit menu is never shown, and the shortcuts of a hidden menu's items
  // do not fire; carried by the window as well, Ctrl+C and Ctrl+D work.
  addAction(menuItem(QStringLiteral("MyEditCopy")));
  addAction(menuItem(QStringLiteral("MakeDocument")));
}
