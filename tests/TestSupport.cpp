#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include "platform/SystemEnvironment.h"
#include "widgets/MyDesktopListBox.h"

namespace TestSupport {

const std::vector<std::string>& writtenSettingsKeys() {
  static const std::vector<std::string> keys = {"Language",
                                                "FirstStart",
                                                "SettingsSaveAtExit",
                                                "Metric",
                                                "LastCheckForUpdate",
                                                "UpdateCheckPeriod",
                                                "MessageCHMshown",
                                                "CHMviewerPresent",
                                                "D1",
                                                "D2",
                                                "Height",
                                                "Length",
                                                "Thickness",
                                                "dZ",
                                                "Emod",
                                                "MaxStress",
                                                "SelectedMaterial",
                                                "SelectedMaterialName",
                                                "SelectedMaterialCode",
                                                "WindowLeft",
                                                "WindowTop"};
  return keys;
}

ScopedSystemLocale::ScopedSystemLocale(const QString& name) : previous_(SystemEnvironment::systemLocaleName()) {
  SystemEnvironment::setSystemLocaleNameForTesting(name);
}

ScopedSystemLocale::~ScopedSystemLocale() { SystemEnvironment::setSystemLocaleNameForTesting(previous_); }

QString buildDir() { return QStringLiteral(ORVALIN_BUILD_DIR); }

bool showActive(QWidget* window) {
  window->show();
  if (!QTest::qWaitForWindowExposed(window)) return false;
  window->raise();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

void clickHeading(MyDesktopListBox& box, int column) {
  QHeaderView* header = box.header();
  const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void clickRow(MyDesktopListBox& box, int row) {
  const QModelIndex at = box.model()->index(row, 0);
  box.scrollTo(at);
  QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, box.visualRect(at).center());
}

QString shownToolTip() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }

void hideToolTip() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->inherits("QTipLabel")) top->hide();
  }
}

QByteArray readBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    ADD_FAILURE() << "cannot write " << path.toStdString();
    return;
  }
  file.write(bytes);
}

}  // namespace TestSupport
