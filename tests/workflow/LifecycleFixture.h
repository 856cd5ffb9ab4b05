#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "editor/EditorFields.h"
#include "common/MyBaseWindow.h"
#include "common/ScreenPlacement.h"
#include "core/FileDialogBackend.h"
#include "core/MessageDialogBackend.h"
#include "core/MySettings.h"
#include "core/RWfiles.h"
#include "mainwindow/FirstTimeWindow.h"
#include "mainwindow/OrvalinMain.h"
#include "platform/SystemLog.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"

namespace lifecycle {

// Keys the settings file holds after a closing, in their order.
inline const std::vector<std::string>& writtenKeys() { return TestSupport::writtenSettingsKeys(); }

// A material list with one material twice (Brass CW614N at places 1 and
// 3), for finding a material by its name and code.
inline const QByteArray kListWithTwins =
    "Name,Code,E,S,Eksi,Spsi\n"
    "Steel,S235,210,235,30460,34100\n"
    "Brass,CW614N,97,250,14070,36260\n"
    "Titanium,Gr5,114,880,16530,127630\n"
    "Brass,CW614N,98,251,14210,36400";

inline std::vector<std::string> keysOf(const MySettings::Document& doc) {
  std::vector<std::string> keys;
  for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
  return keys;
}

// File access that counts the writes of the settings file.
class CountingFiles : public RWfiles {
 public:
  explicit CountingFiles(int* settingsWrites) : writes_(settingsWrites) {}
  using RWfiles::SaveFile;
  bool SaveFile(const QString& text, const QString& fileName, const QString& language) override {
    if (fileName == MySettings::kSettingsFileName()) ++*writes_;
    return RWfiles::SaveFile(text, fileName, language);
  }

 private:
  int* writes_;
};

// The main window with its settings writes counted and a few protected
// members opened up for inspection.
class LifeWindow : public OrvalinMain {
 public:
  int settingsWrites = 0;

  bool metric() const { return isMetric; }
  MySettings* prefs() const { return AllPrefs; }
  const MyMessageBox* messageBox() const { return MsgBox.get(); }
  void reloadMaterials() { LoadMaterialsToListbox(); }

 protected:
  void Event_Opening() override {
    OrvalinMain::Event_Opening();
    RWfiles = std::make_shared<CountingFiles>(&settingsWrites);
  }
};

// Each test runs in a per-user settings folder of its own, with fresh
// settings and shared window state, a light desktop, recorded error reports
// and message boxes, and a first-start dialog that must not appear unless
// the test answers it.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(configDir.isValid());
    previousConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    freshProcessState();
    MyBaseWindow::setDarkModeQueryForTesting([] { return false; });
    SystemLog::setSinkForTesting(
        [this](int, const char*, const QByteArray& text) { errorReports.push_back(QString::fromUtf8(text)); });
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      messages.push_back(request.message);
      return MessageDialogAnswer::Dismissed;
    });
    FirstTimeWindow::setDriverForTesting([](FirstTimeWindow&) { ADD_FAILURE() << "the first-start dialog was shown"; });
  }

  void TearDown() override {
    window.reset();
    FirstTimeWindow::setDriverForTesting({});
    MyBaseWindow::setDarkModeQueryForTesting({});
    SystemLog::setSinkForTesting({});
    MessageDialogBackend::setForTesting({});
    qputenv("XDG_CONFIG_HOME", previousConfigHome);
    freshProcessState();
  }

  // What a new start of the program finds: no settings read, nothing shared.
  static void freshProcessState() {
    MySettings::resetForTesting();
    MyBaseWindow::resetSharedStateForTesting();
    RWfiles::sFilePath.clear();
    ScreenPlacement::setRememberedFrameForTesting(QMargins());
  }

  QString settingsFolder() const { return configDir.path() + QStringLiteral("/Orvalin"); }
  QString iniPath() const { return settingsFolder() + QStringLiteral("/Orvalin.ini"); }

  void writeIni(const QByteArray& text) {
    ASSERT_TRUE(QDir().mkpath(settingsFolder()));
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  void writeIni(const MySettings::Document& doc) { writeIni(QByteArray::fromStdString(doc.dump(2))); }

  QByteArray iniBytes() const {
    QFile file(iniPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }
  // The settings file as a document; a test fails when it is not valid.
  MySettings::Document readIni() const {
    const QByteArray bytes = iniBytes();
    MySettings::Document doc = MySettings::Document::parse(bytes.toStdString(), nullptr, false);
    EXPECT_TRUE(doc.is_object()) << "not a valid settings file: " << bytes.toStdString();
    return doc.is_object() ? doc : MySettings::Document::object();
  }

  // The user opens one of the window's menus and closes it again.
  static void openAndCloseMenu(LifeWindow& w, const char* menu) {
    QMenu* shown = w.menuItem(QString::fromLatin1(menu))->menu();
    shown->popup(w.mapToGlobal(QPoint(20, 20)));
    QApplication::processEvents();
    EXPECT_TRUE(shown->isVisible()) << menu;
    shown->close();
    QApplication::processEvents();
  }

  // The user types a material into the material editor, its values in GPa,
  // MPa, ksi and psi, and adds it to the editor's list.
  static void addInEditor(EditMaterial& e, const QString& name, const QString& code, const QString& gpa,
                          const QString& mpa, const QString& ksi, const QString& psi) {
    fillEditorFields(e, name, code, gpa, mpa, ksi, psi);
    e.cmdAdd->click();
  }

  // A settings file of a program that has been started before.
  static MySettings::Document storedSettings() {
    return MySettings::Document{{"Language", "en"},
                                {"FirstStart", false},
                                {"SettingsSaveAtExit", true},
                                {"Metric", true},
                                {"LastCheckForUpdate", "2024-07-23"},
                                {"UpdateCheckPeriod", 30},
                                {"MessageCHMshown", false},
                                {"CHMviewerPresent", false},
                                {"D1", 7},
                                {"D2", 8},
                                {"Height", 0.5},
                                {"Length", 30},
                                {"Thickness", 20},
                                {"dZ", 0.25},
                                {"Emod", 210},
                                {"MaxStress", 315},
                                {"SelectedMaterial", -1},
                                {"SelectedMaterialName", ""},
                                {"SelectedMaterialCode", ""},
                                {"WindowLeft", 40},
                                {"WindowTop", 30}};
  }

  // Creates the main window and runs its opening, as the start-up does.
  LifeWindow& open() {
    window = std::make_unique<LifeWindow>();
    window->Open();
    QApplication::processEvents();
    return *window;
  }

  // The program started anew with these settings stored, its window shown.
  LifeWindow& startShown(const MySettings::Document& stored) {
    freshProcessState();
    window.reset();
    writeIni(stored);
    LifeWindow& w = open();
    w.show();
    QApplication::processEvents();
    return w;
  }

  // Ends this run's window and starts the program anew.
  LifeWindow& restart() {
    window.reset();
    freshProcessState();
    return open();
  }

  // Reports of errors caught by the program's handlers.
  QStringList reportsAt(const QString& location) const {
    QStringList found;
    for (const QString& report : errorReports) {
      if (report.contains(QLatin1Char('\'') + location + QLatin1Char('\''))) found.append(report);
    }
    return found;
  }

  QTemporaryDir configDir;
  QByteArray previousConfigHome;
  std::unique_ptr<LifeWindow> window;
  std::vector<QString> errorReports;
  std::vector<QString> messages;
};

// The life-cycle fixture with the file dialogs answered: saving and loading
// hinge files through the File menu.
class HingeFilesTest : public LifecycleTest {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    ASSERT_TRUE(files.isValid());
    FileDialogBackend::setForTesting([this](const FileDialogRequest& request) -> std::optional<QString> {
      dialogs.push_back(request);
      return chosen;
    });
  }
  void TearDown() override {
    FileDialogBackend::setForTesting({});
    LifecycleTest::TearDown();
  }

  QString path(const char* name) const { return QDir(files.path()).filePath(QString::fromLatin1(name)); }

  void save(LifeWindow& w, const char* name) {
    chosen = path(name);
    w.menuItem(QStringLiteral("FileSaveConfig"))->trigger();
  }
  void load(LifeWindow& w, const std::optional<QString>& file) {
    chosen = file;
    w.menuItem(QStringLiteral("FileLoadConfig"))->trigger();
  }
  void loadText(LifeWindow& w, const QByteArray& text) {
    TestSupport::writeBytes(path("planted.json"), text);
    load(w, path("planted.json"));
  }

  static QStringList inputs(const LifeWindow& w) {
    QStringList texts;
    for (const QLineEdit* f : {static_cast<const QLineEdit*>(w.txtD1), static_cast<const QLineEdit*>(w.txtD2),
                               static_cast<const QLineEdit*>(w.txtH), static_cast<const QLineEdit*>(w.txtL),
                               static_cast<const QLineEdit*>(w.txtT), static_cast<const QLineEdit*>(w.txtDZ),
                               static_cast<const QLineEdit*>(w.txtEmod), static_cast<const QLineEdit*>(w.txtMaxS)}) {
      texts.append(f->text());
    }
    return texts;
  }

  static void setInputs(LifeWindow& w, const QStringList& texts) {
    QLineEdit* fields[] = {w.txtD1, w.txtD2, w.txtH, w.txtL, w.txtT, w.txtDZ, w.txtEmod, w.txtMaxS};
    for (int i = 0; i < 8; ++i) fields[i]->setText(texts[i]);
  }

  MySettings::Document hingeFile(const char* name) const {
    return MySettings::Document::parse(TestSupport::readBytes(path(name)).toStdString());
  }

  QTemporaryDir files;
  std::optional<QString> chosen;
  std::vector<FileDialogRequest> dialogs;
};

}  // namespace lifecycle
