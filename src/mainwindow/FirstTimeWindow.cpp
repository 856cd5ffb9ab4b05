#include "mainwindow/FirstTimeWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/ScreenPlacement.h"
#include "core/Globals.h"
#include "core/MyMessageBox.h"
#include "core/MySettings.h"
#include "core/RWfiles.h"
#include "mainwindow/MainMenuBar.h"
#include "platform/SystemEnvironment.h"
#include "platform/TextCatalogue.h"
#include "widgets/OrvalinMainCanvas.h"
#include "widgets/ProjectPictures.h"

// ---------------------------------------------------------------------------
// RadioGroup

RadioGroup::RadioGroup(QWidget* parent) : QWidget(parent), mGroup(new QButtonGroup(this)) {
  mGroup->setExclusive(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
}

void RadioGroup::setItems(const QString& captions) {
  const QStringList lines = captions.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  // Items are relabelled in place, so a change of language keeps their fonts,
  // focus and tab order; only a change in number adds or removes buttons.
  while (mButtons.size() > lines.size()) {
    QRadioButton* last = mButtons.takeLast();
    mGroup->removeButton(last);
    delete last;
  }
  while (mButtons.size() < lines.size()) {
    auto* button = new QRadioButton(this);
    if (!mButtons.isEmpty()) button->setFont(mButtons.last()->font());
    mGroup->addButton(button, static_cast<int>(mButtons.size()));
    layout()->addWidget(button);
    mButtons.append(button);
  }
  for (int i = 0; i < mButtons.size(); ++i) mButtons[i]->setText(lines[i]);
  setSelectedIndex(-1);
}

QRadioButton* RadioGroup::item(int index) const {
  return index >= 0 && index < mButtons.size() ? mButtons[index] : nullptr;
}

int RadioGroup::SelectedIndex() const {
  for (int i = 0; i < mButtons.size(); ++i) {
    if (mButtons[i]->isChecked()) return i;
  }
  return -1;
}

void RadioGroup::setSelectedIndex(int index) {
  if (QRadioButton* button = item(index)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group never unchecks its last checked button by itself.
  mGroup->setExclusive(false);
  for (QRadioButton* button : mButtons) button->setChecked(false);
  mGroup->setExclusive(true);
}

// ---------------------------------------------------------------------------
// FirstTimeWindow

namespace {

QPointer<FirstTimeWindow>& theInstance() {
  static QPointer<FirstTimeWindow> instance;
  return instance;
}

FirstTimeWindow::Driver& testDriver() {
  static FirstTimeWindow::Driver driver;
  return driver;
}

// The controls of the group box are placed in window coordinates; Qt places
// a child relative to its container.
constexpr int kGroupLeft = 10;
constexpr int kGroupTop = 47;
QRect inGroup(int left, int top, int width, int height) {
  return QRect(left - kGroupLeft, top - kGroupTop, width, height);
}

}  // namespace

FirstTimeWindow::FirstTimeWindow() : QDialog(nullptr) {
  Layout();
  CreateControls();
}

FirstTimeWindow::~FirstTimeWindow() = default;

FirstTimeWindow* FirstTimeWindow::instance() {
  if (theInstance().isNull()) theInstance() = new FirstTimeWindow();
  return theInstance().data();
}

bool FirstTimeWindow::Run() {
  QPointer<FirstTimeWindow> dialog = instance();
  if (testDriver()) {
    dialog->show();
    testDriver()(*dialog);
    if (dialog && dialog->isVisible()) dialog->close();
  } else {
    dialog->exec();
  }
  if (dialog.isNull()) return false;
  const bool written = dialog->settingsWritten();
  delete dialog.data();
  return written;
}

void FirstTimeWindow::setDriverForTesting(Driver driver) { testDriver() = std::move(driver); }

void FirstTimeWindow::Layout() {
  // The background colour comes first, before the other window properties.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, DesignedBackground());
  setPalette(palette);
  setAutoFillBackground(true);

  setObjectName(QStringLiteral("FirstTimeWindow"));
  setWindowTitle(QStringLiteral("First Time Settings"));
  // Close box only: no minimise, maximise or help button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(470, 241);
  setSizeGripEnabled(false);
  // The dialog runs while the main window is still hidden: closing it must
  // not count as closing the program's last window.
  setAttribute(Qt::WA_QuitOnClose, false);
}

void FirstTimeWindow::CreateControls() { _CreateControls0(); }

void FirstTimeWindow::_CreateControls0() {
  mGrpPreferences = new QGroupBox(kProposedSettings(QString()), this);
  mGrpPreferences->setObjectName(QStringLiteral("grpPreferences"));
  mGrpPreferences->setGeometry(kGroupLeft, kGroupTop, 450, 148);

  mChkSaveSettingsAtExit = new QCheckBox(kSaveConfigAtExit(QString()), mGrpPreferences);
  mChkSaveSettingsAtExit->setObjectName(QStringLiteral("chkSaveSettingsAtExit"));
  mChkSaveSettingsAtExit->setGeometry(inGroup(30, 70, 377, 20));
  mChkSaveSettingsAtExit->setChecked(true);

  mOptUnits = new RadioGroup(mGrpPreferences);
  mOptUnits->setObjectName(QStringLiteral("optUnits"));
  mOptUnits->setGeometry(inGroup(30, 100, 155, 40));
  mOptUnits->setItems(kSIUnits(QString()) + QLatin1Char('\n') + kImperialUnits(QString()));
  mOptUnits->setSelectedIndex(0);

  mPopLanguage = new QComboBox(mGrpPreferences);
  mPopLanguage->setObjectName(QStringLiteral("popLanguage"));
  mPopLanguage->setGeometry(inGroup(68, 155, 179, 29));
  mPopLanguage->addItems({QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Français"),
                          QStringLiteral("Nederlands"), QStringLiteral("Español")});
  mPopLanguage->setCurrentIndex(0);

  mCnvLang = new PictureCanvas(mGrpPreferences);
  mCnvLang->setObjectName(QStringLiteral("cnvLang"));
  mCnvLang->setGeometry(inGroup(33, 160, 25, 25));
  // Its flag, that of the proposed language, comes with the texts when the
  // dialog opens: only the flag shown is read.

  mLblInstruction = new QLabel(Globals::LineBreaksForDisplay(kInstruction(QString())), this);
  mLblInstruction->setObjectName(QStringLiteral("lblInstruction"));
  mLblInstruction->setGeometry(19, 10, 438, 40);
  mLblInstruction->setWordWrap(true);
  mLblInstruction->setTextInteractionFlags(Qt::NoTextInteraction);
  // Black on the light background; dark mode gives it the window's text
  // colour.
  QPalette labelPalette = mLblInstruction->palette();
  labelPalette.setColor(QPalette::WindowText, Qt::black);
  mLblInstruction->setPalette(labelPalette);

  mCmdOKClose = new QPushButton(QStringLiteral("OK"), this);
  mCmdOKClose->setObjectName(QStringLiteral("cmdOKClose"));
  mCmdOKClose->setGeometry(360, 205, 100, 26);
  mCmdOKClose->setDefault(true);
  connect(mCmdOKClose, &QPushButton::clicked, this, [this] { cmdOKClose_Pressed(); });
  // Return and Enter press OK whatever has the focus. A dialog leaves them
  // to the focused control first, and some platform themes (GTK's) let them
  // press a focused check box or radio button, which would change a choice
  // unseen instead of closing. A shortcut of the dialog comes before the
  // focused control.
  for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Return), QKeyCombination(Qt::Key_Enter),
                                     QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)}) {
    connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, mCmdOKClose, &QPushButton::click);
  }
  // The language popup's open list keeps Return and Enter for choosing its
  // row: it closes on them before the shortcuts are looked up, and the
  // dialog's shortcut would then close the dialog as well, before the user
  // saw it in the chosen language. The list is created with the popup, so
  // this filter runs before the popup's own.
  mPopLanguage->view()->installEventFilter(this);

  // Tab order: check box, unit items, language popup, OK.
  setTabOrder(mChkSaveSettingsAtExit, mOptUnits->item(0));
  setTabOrder(mOptUnits->item(0), mOptUnits->item(1));
  setTabOrder(mOptUnits->item(1), mPopLanguage);
  setTabOrder(mPopLanguage, mCmdOKClose);
  mChkSaveSettingsAtExit->setFocus();

  // Only a row the user picks switches the language (activated is not sent
  // for rows selected from code).
  connect(mPopLanguage, &QComboBox::activated, this, [this](int row) { popLanguage_SelectionChanged(row); });
}

// ---- the fixed tables ----

QString FirstTimeWindow::RowTextForLanguage(const QString& code) {
  if (code == QLatin1String("nl")) return QStringLiteral("Nederlands");
  if (code == QLatin1String("de")) return QStringLiteral("Deutsch");
  if (code == QLatin1String("fr")) return QStringLiteral("Français");
  if (code == QLatin1String("es")) return QStringLiteral("Español");
  return QStringLiteral("English");
}

QString FirstTimeWindow::LanguageForRowText(const QString& rowText) {
  if (rowText == QLatin1String("Nederlands")) return QStringLiteral("nl");
  if (rowText == QLatin1String("Deutsch")) return QStringLiteral("de");
  if (rowText == QStringLiteral("Français")) return QStringLiteral("fr");
  if (rowText == QStringLiteral("Español")) return QStringLiteral("es");
  return QStringLiteral("en");
}

QPixmap FirstTimeWindow::FlagForLanguage(const QString& code) {
  if (code == QLatin1String("nl")) return ProjectPictures::nl();
  if (code == QLatin1String("de")) return ProjectPictures::de();
  if (code == QLatin1String("fr")) return ProjectPictures::fr();
  if (code == QLatin1String("es")) return ProjectPictures::es();
  return ProjectPictures::us();
}

// ---- opening ----

bool FirstTimeWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mPopLanguage->view() && event->type() == QEvent::ShortcutOverride) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) event->accept();
  }
  return QDialog::eventFilter(watched, event);
}

void FirstTimeWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (mOpened) return;
  mOpened = true;
  Event_Opening();
}

void FirstTimeWindow::Event_Opening() {
  Globals::HandledVoid(QStringLiteral("FirstTimeWindow.Opening"), [&](int&) {
    SetFontSize(12);
    SetDarkMode(this);
    InitClasses();
    GetLanguage();
    SetLanguage(Language);
  });
}

void FirstTimeWindow::InitClasses() {
  // The file access and the settings were set when the window was built;
  // the settings are read again here, so the dialog starts from the file.
  AllPrefs->Initialize();
}

void FirstTimeWindow::GetLanguage() {
  // The proposal is the system's language, whether or not the program has
  // texts for it; the language stored in the settings is not consulted.
  Language = SystemEnvironment::systemLanguage();
  AllPrefs->Language = Language;
}

// ---- language ----

void FirstTimeWindow::SetLanguage(const QString& code) {
  const QString language = code;  // the caller may pass the shared Language itself
  Globals::HandledVoid(QStringLiteral("FirstTimeWindow.SetLanguage"), [&](int& progress) {
    TextCatalogue::useToolkitLanguage(language);
    mCnvLang->setBackdrop(FlagForLanguage(language), ProjectPictures::flagIconForLanguage(language));
    SetLanguagePopupMenu(RowTextForLanguage(language));
    progress = 20;
    SetLanguageText(language);
  });
}

void FirstTimeWindow::SetLanguagePopupMenu(const QString& rowText) {
  for (int row = 0; row < mPopLanguage->count(); ++row) {
    mPopLanguage->setCurrentIndex(row);
    if (mPopLanguage->itemText(row) == rowText) break;
  }
}

void FirstTimeWindow::SetLanguageText(const QString& code) {
  mGrpPreferences->setTitle(kProposedSettings(code));
  mLblInstruction->setText(Globals::LineBreaksForDisplay(kInstruction(code)));
  mChkSaveSettingsAtExit->setText(kSaveConfigAtExit(code));
  SetLanguageOptUnits(code);
  setWindowTitle(kFirstTimeSettings(code));
  mCmdOKClose->setText(MyMessageBox::kOK(code));
}

void FirstTimeWindow::SetLanguageOptUnits(const QString& code) {
  const int selected = mOptUnits->SelectedIndex();
  mOptUnits->setItems(kSIUnits(code) + QLatin1Char('\n') + kImperialUnits(code));
  mOptUnits->setSelectedIndex(selected);
}

void FirstTimeWindow::popLanguage_SelectionChanged(int row) {
  Globals::HandledVoid(QStringLiteral("FirstTimeWindow.popLanguage.SelectionChanged"), [&](int&) {
    Language = LanguageForRowText(mPopLanguage->itemText(row));
    SetLanguage(Language);
  });
}

// ---- closing ----

void FirstTimeWindow::cmdOKClose_Pressed() { close(); }

void FirstTimeWindow::done(int result) {
  // OK and the close box reach this through close() and reject(), Escape
  // through reject(): each stores and writes the settings, once.
  if (!mClosed) {
    mClosed = true;
    Event_Closing();
  }
  QDialog::done(result);
}

void FirstTimeWindow::Event_Closing() {
  mSettingsWritten = false;
  // The main window opens at this dialog's corner; until it is shown, the
  // dialog's frame is the best guess of its title bar.
  ScreenPlacement::RememberFrame(this);
  Globals::HandledVoid(QStringLiteral("FirstTimeWindow.Closing"), [&](int& progress) {
    if (AllPrefs == nullptr || !RWfiles) throw Globals::NilObjectException("the settings were never read");
    SetGeneralItems();
    if (QAction* item = SettingsSaveAtExit()) item->setChecked(mChkSaveSettingsAtExit->isChecked());
    SetUnitSystem();
    // Written atomically; a failure is reported by the file access.
    mSettingsWritten = AllPrefs->WriteSettings(*RWfiles);
    progress = 40;
  });
}

void FirstTimeWindow::SetGeneralItems() {
  AllPrefs->FirstStart = false;
  AllPrefs->Language = Language;
  AllPrefs->SettingsSaveAtExit = mChkSaveSettingsAtExit->isChecked();
  AllPrefs->LastCheckForUpdate = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
  AllPrefs->WindowLeft = x();
  AllPrefs->WindowTop = y();
}

void FirstTimeWindow::SetUnitSystem() {
  AllPrefs->Metric = mOptUnits->SelectedIndex() == 0;
  if (QAction* item = SettingsMetric()) item->setChecked(AllPrefs->Metric);
  if (QAction* item = SettingsImperial()) item->setChecked(!AllPrefs->Metric);
}
