#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <stdexcept>

#include "TestSupport.h"
#include "common/MyBaseWindow.h"
#include "core/MessageDialogBackend.h"
#include "core/MySettings.h"
#include "core/RWfiles.h"
#include "mainwindow/OrvalinMain.h"
#include "platform/SystemLog.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"
#include "widgets/ResultTextFieldForce.h"
#include "widgets/ResultTextFieldRotation.h"
#include "widgets/ResultTextFieldStiffness.h"
#include "widgets/ResultTextFieldStress.h"

namespace calculation {

// The main window with its calculations counted, an input that can be made
// to fail, and the protected members the tests set up or inspect.
class CalcWindow : public OrvalinMain {
 public:
  int calculations = 0;
  bool failHeight = false;  // reading the web height raises an error

  void ShowResults() override {
    ++calculations;
    OrvalinMain::ShowResults();
  }
  double UserInputH() const override {
    if (failHeight) throw std::runtime_error("height unreadable");
    return OrvalinMain::UserInputH();
  }

  // The part of the opening these tests start from, through the opening's
  // own steps: the settings (as initialised, in the given unit system)
  // applied to the menu, the language and the unit labels, and the flag that
  // lets a released space bar calculate. The settings file is not read and
  // no input or material is filled in: each test sets what it calculates.
  void prepare(bool metric) {
    AllPrefs->Metric = metric;
    ApplyUserSettings();
    ApplyUnitLabels();
    bDoCalculations = true;
  }

  // The material list from the built-in list, as the opening shows it.
  void fillMaterials() {
    GetMaterials();
    FillMatlist(lstMat);
  }

  using OrvalinMain::Event_KeyDown;

  bool metric() const { return isMetric; }
  void forgetSettings() { AllPrefs = nullptr; }
  void applyUnitLabels() { ApplyUnitLabels(); }
  bool chooseMetric() { return _SettingsMetric_Action(); }
  bool chooseImperial() { return _SettingsImperial_Action(); }
};

inline QColor rgb(unsigned value) { return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF); }
inline QColor background(const QWidget* w) { return w->palette().color(QPalette::Base); }
inline QColor textColour(const QWidget* w) { return w->palette().color(QPalette::Text); }

// A fresh window in its own settings folder, with shared state reset, error
// reports and message boxes recorded (boxes are closed without choosing, so
// an error report never goes on to the mail link).
class CalculationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    previousFolder = RWfiles::sFilePath;
    MySettings::resetForTesting();
    MyBaseWindow::resetSharedStateForTesting();
    RWfiles::sFilePath = dir.path();
    SystemLog::setSinkForTesting(
        [this](int, const char*, const QByteArray& text) { errorReports.append(QString::fromUtf8(text)); });
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      messages.append(request.message);
      return MessageDialogAnswer::Dismissed;
    });
    w = std::make_unique<CalcWindow>();
    w->prepare(true);
  }

  void TearDown() override {
    w.reset();
    MessageDialogBackend::setForTesting({});
    SystemLog::setSinkForTesting({});
    MySettings::resetForTesting();
    MyBaseWindow::resetSharedStateForTesting();
    RWfiles::sFilePath = previousFolder;
  }

  void showActive() { ASSERT_TRUE(TestSupport::showActive(w.get())); }

  // The eight inputs in the order D1, D2, dZ, H, L, T, Emod, MaxS.
  void setInputs(const QStringList& texts) {
    QLineEdit* const fields[] = {w->txtD1, w->txtD2, w->txtDZ, w->txtH, w->txtL, w->txtT, w->txtEmod, w->txtMaxS};
    for (int i = 0; i < 8; ++i) fields[i]->setText(texts.value(i));
  }

  // The texts of the ten result fields, Cx to the rotation.
  QStringList resultTexts() const {
    QStringList texts;
    for (const QLineEdit* f : resultFields()) texts << f->text();
    return texts;
  }

  QList<QLineEdit*> resultFields() const {
    return {w->ResultCx,  w->ResultCy,  w->ResultCz,    w->ResultCs,     w->ResultCxx,
            w->ResultCyy, w->ResultCzz, w->ResultForce, w->ResultStress, w->ResultRotation};
  }

  // The seven inputs whose change makes the results stale.
  QList<QLineEdit*> staleningInputs() const {
    return {w->txtEmod, w->txtD1, w->txtD2, w->txtH, w->txtT, w->txtL, w->txtDZ};
  }

  static QStringList dashes() { return QStringList(10, QStringLiteral("-")); }

  QTemporaryDir dir;
  QString previousFolder;
  QStringList errorReports;
  QStringList messages;
  std::unique_ptr<CalcWindow> w;
};

// The worked example: 7, 7, 0.25, 0.5, 30, 20 mm, 210 GPa, 300 MPa.
inline QStringList workedExample() { return {"7", "7", "0.25", "0.5", "30", "20", "210", "300"}; }
inline QStringList workedExampleResults() {
  return {"5.39E08", "2.00E07", "2.90E04", "4.14E07", "1379", "26.10", "1.80E04", "7.249", "271.3", "8.333"};
}

}  // namespace calculation
