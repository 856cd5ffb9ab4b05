// An installed copy of the program with a flag deleted and another one
// broken: the menus that show them tell once which file could not be read
// and why, in the interface language, and work on without the flags.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/RWfiles.h"
#include "mainwindow/MainMenuBar.h"
#include "platform/SystemEnvironment.h"
#include "platform/TextCatalogue.h"
#include "widgets/ProjectPictures.h"
#include "workflow/LifecycleFixture.h"

namespace lifecycle {
namespace {

class UnreadablePicturesTest : public LifecycleTest {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    ASSERT_TRUE(program.isValid());
    // The pictures and catalogues of the build, as an installation has them.
    const QDir build(TestSupport::buildDir());
    for (const QString& picture : build.entryList({QStringLiteral("*.png"), QStringLiteral("*.gif")}, QDir::Files))
      ASSERT_TRUE(QFile::copy(build.filePath(picture), program.filePath(picture)));
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("translations")));
    for (const QString& catalogue : QDir(build.filePath(QStringLiteral("translations"))).entryList(QDir::Files)) {
      ASSERT_TRUE(QFile::copy(build.filePath(QStringLiteral("translations/") + catalogue),
                              program.filePath(QStringLiteral("translations/") + catalogue)));
    }
    SystemEnvironment::setProgramFolderForTesting(program.path());
    TextCatalogue::reset();
    // A start of the program: its own menu bar, no picture read yet.
    delete MainMenuBar::instance();
    ProjectPictures::resetForTesting();
  }
  void TearDown() override {
    LifecycleTest::TearDown();
    delete MainMenuBar::instance();
    SystemEnvironment::setProgramFolderForTesting(TestSupport::buildDir());
    TextCatalogue::reset();
    ProjectPictures::resetForTesting();
  }

  QString told(const QString& language, const char* file, const QString& reason) const {
    return ProjectPictures::kPictureUnreadable(language).arg(
        QDir::toNativeSeparators(program.filePath(QString::fromLatin1(file))), reason);
  }

  QTemporaryDir program;
};

TEST_F(UnreadablePicturesTest, AMissingAndABrokenFlagAreToldOnceAndTheMenusWorkOn) {
  ASSERT_TRUE(QFile::remove(program.filePath(QStringLiteral("de.png"))));
  TestSupport::writeBytes(program.filePath(QStringLiteral("fr.png")), "\x89PNG\r\n\x1a\n cut off");
  MySettings::Document stored = storedSettings();
  stored["Language"] = "de";
  LifeWindow& w = startShown(stored);
  const QString de = QStringLiteral("de");
  ASSERT_TRUE(messages.empty());

  // The Settings menu shows the flag of the language: German's is missing.
  openAndCloseMenu(w, "SettingsMenu");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], told(de, "de.png", ProjectPictures::kFileMissing(de)));
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Eine Bilddatei des Programms"))) << messages[0].toStdString();
  EXPECT_TRUE(w.menuItem(QStringLiteral("SettingsLanguage"))->icon().isNull());

  // The Language submenu shows all five: only the broken one is new.
  openAndCloseMenu(w, "SettingsLanguage");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], told(de, "fr.png", ProjectPictures::kNotAPicture(de)));
  for (const char* item : {"SettingsEnglish", "SettingsDutch", "SettingsSpanish"})
    EXPECT_FALSE(w.menuItem(QString::fromLatin1(item))->icon().isNull()) << item;
  for (const char* item : {"SettingsGerman", "SettingsFrench"})
    EXPECT_TRUE(w.menuItem(QString::fromLatin1(item))->icon().isNull()) << item;

  // Once a run: the menus again, and a switch to French and back, say
  // nothing more; the switches work as ever.
  openAndCloseMenu(w, "SettingsMenu");
  openAndCloseMenu(w, "SettingsLanguage");
  w.menuItem(QStringLiteral("SettingsFrench"))->trigger();
  EXPECT_EQ(w.cmdExit->text(), MyBaseWindow::kClose(QStringLiteral("fr")));
  openAndCloseMenu(w, "SettingsMenu");
  w.menuItem(QStringLiteral("SettingsDutch"))->trigger();
  openAndCloseMenu(w, "SettingsMenu");
  EXPECT_FALSE(w.menuItem(QStringLiteral("SettingsLanguage"))->icon().isNull());
  w.menuItem(QStringLiteral("SettingsGerman"))->trigger();
  EXPECT_EQ(w.cmdExit->text(), MyBaseWindow::kClose(de));
  EXPECT_EQ(w.menuItem(QStringLiteral("FileLoadConfig"))->text(), OrvalinMain::kLoadConfig(de));
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(errorReports.empty());
}

}  // namespace
}  // namespace lifecycle
