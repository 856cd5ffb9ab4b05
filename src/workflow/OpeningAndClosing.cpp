// The life of the main window: its opening (looks, service objects, the
// settings, the first-start dialog, the material list), and its closing,
// which writes the settings file and ends the program.

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>

#include "common/App.h"
#include "common/ScreenPlacement.h"
#include "core/Globals.h"
#include "core/MyMessageBox.h"
#include "core/MySettings.h"
#include "core/RWfiles.h"
#include "mainwindow/FirstTimeWindow.h"
#include "mainwindow/OrvalinMain.h"
#include "model/theHinge.h"
#include "platform/UpdateSchedule.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"

namespace {

// A stored coordinate, bounded far beyond any screen so that the geometry
// computed from it cannot overflow; such a position is off every screen and
// opens the window centred.
int boundedCoordinate(qint64 value) {
  constexpr qint64 kFarAway = qint64{1} << 24;
  return static_cast<int>(std::clamp(value, -kFarAway, kFarAway));
}

}  // namespace

// ---- opening ----

void OrvalinMain::Event_Opening() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.Opening"), [&](int& progress) {
    progress = 0;
    SetFontSize(12);
    // The form is the window's client area and carries its background.
    SetDarkMode(form());
    // Calculate keeps its colour: its captions read on it, enabled and
    // disabled, which they would not on a darker orange.
    SetDarkModePlates();
    bDoCalculations = false;
    setWindowTitle(App::LatestVersion());
    InitSettings();
    ApplySettings();

    progress = 20;
    LoadMaterialsToListbox();
    ApplySavedMaterialValues();

    progress = 30;
    show();
    // Placed before the platform framed it; where the frame now known runs
    // off the screen, the window moves onto it after all.
    ScreenPlacement::KeepOnScreen(this);
    bDoCalculations = true;
    ScheduledCheck4Update();
  });
}

void OrvalinMain::InitSettings() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.InitSettings"), [&](int& progress) {
    progress = 0;
    GatSchar.reset();
    Hinge();
    CreateHelpLauncher();
    AllPrefs->Initialize();

    progress = 10;
    if (AllPrefs->FirstStart) ShowFirstTimeWindow();
  });
}

void OrvalinMain::ShowFirstTimeWindow() {
  // The window stays out of sight until the settings chosen in the dialog
  // have been applied.
  hide();
  FirstTimeWindow::Run();
  SetLanguage();
  ApplyUnitLabels();
}

void OrvalinMain::ApplySettings() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.ApplySettings"), [&](int& progress) {
    progress = 0;
    if (AllPrefs == nullptr) throw Globals::NilObjectException("ApplySettings: the settings were never read");
    ApplyUserSettings();
    ApplyUnitLabels();
    ApplySavedInputValues();
    // Stored by another screen or resolution, or the first-start dialog's
    // corner: a window that would run off the screen moves onto it.
    move(ScreenPlacement::OnScreen(
        QPoint(boundedCoordinate(AllPrefs->WindowLeft), boundedCoordinate(AllPrefs->WindowTop)),
        ScreenPlacement::FrameSize(this)));
  });
}

void OrvalinMain::ApplyUserSettings() {
  menuItem(QStringLiteral("SettingsSaveAtExit"))->setChecked(AllPrefs->SettingsSaveAtExit);

  isMetric = AllPrefs->Metric;
  menuItem(QStringLiteral("SettingsMetric"))->setChecked(isMetric);
  menuItem(QStringLiteral("SettingsImperial"))->setChecked(!isMetric);

  menuItem(QStringLiteral("SettingsCHMViewerInstalled"))->setChecked(AllPrefs->CHMviewerPresent);

  // A period edited by hand to another value keeps its schedule but has no
  // menu item to mark.
  UpdCheckPeriod = AllPrefs->UpdateCheckPeriod;
  MarkUpdatePeriod(UpdCheckPeriod);

  Language = AllPrefs->Language;
  SetLanguage();
  if (!MsgBox) throw Globals::NilObjectException("ApplyUserSettings: the window has no message box");
  MsgBox->Language = Language;
}

void OrvalinMain::ApplySavedInputValues() {
  // Stored with "." as decimal separator, shown in the current locale.
  for (const InputRow& row : mInputRows) row.field->setText(USnum2LocaleNumString(AllPrefs->*row.setting));
}

void OrvalinMain::ApplySavedMaterialValues() {
  // Selecting the stored row put the list's values in the two fields. The
  // modulus and stress were stored with that row, as the fields showed them
  // at the closing, perhaps typed over the row's: the design as it was left
  // comes back, as from a hinge file. A document without them (written by
  // hand) keeps the row's values.
  if (mMaterials.Row() < 0) return;
  const auto restore = [&](const char* key, const QString& stored, QLineEdit* field) {
    if (!AllPrefs->Data.contains(key)) return;
    field->setText(USnum2LocaleNumString(stored));
    field->setCursorPosition(0);
  };
  restore("Emod", AllPrefs->Emod, txtEmod);
  restore("MaxStress", AllPrefs->MaxStress, txtMaxS);
}

// ---- closing ----

void OrvalinMain::closeEvent(QCloseEvent* event) {
  // The close box, the Close button and File > Exit all arrive here; File >
  // Exit may ask again while the first request is still running.
  if (!mClosingDone) {
    mClosingDone = true;
    Event_Closing();
  }
  QMainWindow::closeEvent(event);
}

void OrvalinMain::Event_Closing() {
  // No release question may come up while the window goes.
  AbortUpdateCheck();
  SaveConfiguration();
  // Ends the event loop; without one running (a test) nothing happens.
  QCoreApplication::exit(0);
}

void OrvalinMain::SaveConfiguration() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.SaveConfiguration"), [&](int& progress) {
    progress = 0;
    // A window that never ran its opening has read no settings: writing its
    // untouched values would replace the user's file with them.
    if (!isOpened()) return;
    const QString text = NewSettingsData();
    // After a reported error there is no complete text: the file on disk
    // stays as it was rather than being replaced by an empty one.
    if (text.isEmpty()) return;
    if (!RWfiles) throw Globals::NilObjectException("SaveConfiguration: the window has no file access");
    // Written atomically; a failure is told by the file access, a refusal
    // (a settings file that must stay as it is) by the settings.
    AllPrefs->SaveSettingsText(*RWfiles, text);
  });
}

QString OrvalinMain::NewSettingsData() {
  return Globals::Handled<QString>(QStringLiteral("OrvalinMain.NewSettingsData"), [&](int& progress) {
    progress = 0;
    if (AllPrefs == nullptr) throw Globals::NilObjectException("NewSettingsData: the settings were never read");
    AllPrefs->FirstStart = false;
    if (AllPrefs->SettingsSaveAtExit) SetInputAsAllPrefs();
    AllPrefs->WindowLeft = x();
    AllPrefs->WindowTop = y();
    // An input text that cannot be read as a number is stored as 0; every
    // other key keeps its value.
    AllPrefs->UpdateSettings();
    return AllPrefs->DataText();
  });
}

void OrvalinMain::SetInputAsAllPrefs() {
  if (AllPrefs == nullptr) throw Globals::NilObjectException("SetInputAsAllPrefs: the settings were never read");
  // The material's position in the file (the list may show another order),
  // and its name and code, which find it again in a list written anew.
  AllPrefs->SelectedMaterial = mMaterials.Place();
  AllPrefs->SelectedMaterialName = mMaterials.Name();
  AllPrefs->SelectedMaterialCode = mMaterials.Code();
  // Typed in the current locale; an input left as shown keeps its stored text.
  for (const InputRow& row : mInputRows) MySettings::SetInputFromFieldText(AllPrefs->*row.setting, row.field->text());
}

void OrvalinMain::cmdExit_Pressed() { close(); }

bool OrvalinMain::_SettingsSaveAtExit_Action() {
  QAction* item = menuItem(QStringLiteral("SettingsSaveAtExit"));
  item->setChecked(!item->isChecked());
  // Kept in memory; the file follows at the closing.
  if (AllPrefs != nullptr) AllPrefs->SettingsSaveAtExit = item->isChecked();
  return true;
}
