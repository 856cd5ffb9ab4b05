// An installed copy of the program with flags deleted or broken: the menus
// that show them tell once which files could not be read and why, in the
// interface language, in one caution that comes once the menus are closed,
// and the program works on without the flags.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "core/RWfiles.h"
#include "mainwindow/MainMenuBar.h"
#include "platform/SystemEnvironment.h"
#include "platform/TextCatalogue.h"
#include "widgets/DialogBackends.h"
#include "widgets/OrvalinMainCanvas.h"
#include "widgets/ProjectPictures.h"
#include "workflow/LifecycleFixture.h"

namespace lifecycle {
namespace {

// How a picture file is broken in the copy of the program.
enum class Broken { Removed, Folder, Empty, LinkToNothing };

struct BrokenFile {
  const char* name;
  Broken how;
};

// The mouse at a point of a widget, moved or clicked: through the
// platform's road (QWindowSystemInterface) into the widget's window, as a
// real mouse goes, so Qt's popup handling of the menus takes it. (QTest's
// widget overloads hand the event to the widget itself.)
void mouseMoveTo(QWidget* widget, QPoint pos) {
  QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), pos));
}
void mouseClickAt(QWidget* widget, QPoint pos) {
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, widget->mapTo(widget->window(), pos));
}

// Runs the event loop until done() holds; false after 5 seconds.
bool waitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 5000) return false;
    QTest::qWait(10);
  }
  return true;
}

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

  QString pathOf(const char* file) const {
    return QDir::toNativeSeparators(program.filePath(QString::fromLatin1(file)));
  }

  void breakFile(const BrokenFile& file) {
    const QString path = program.filePath(QString::fromLatin1(file.name));
    ASSERT_TRUE(QFile::remove(path)) << file.name;
    switch (file.how) {
      case Broken::Removed:
        break;
      case Broken::Folder:
        ASSERT_TRUE(QDir().mkdir(path));
        break;
      case Broken::Empty:
        TestSupport::writeBytes(path, QByteArray());
        break;
      case Broken::LinkToNothing:
        ASSERT_TRUE(QFile::link(program.filePath(QStringLiteral("gone.png")), path));
        break;
    }
  }

  // The caution that names these files with their reasons, in `language`.
  QString cautionOf(const QString& language, const std::vector<std::pair<const char*, QString>>& files) const {
    if (files.size() == 1)
      return ProjectPictures::kPictureUnreadable(language).arg(pathOf(files[0].first), files[0].second);
    QStringList entries;
    for (const auto& [file, reason] : files) entries.append(pathOf(file) + QLatin1Char('\r') + reason);
    return ProjectPictures::kPicturesUnreadable(language).arg(entries.join(QStringLiteral("\r\r")));
  }

  // The caution is answered as a user answers it: the real box comes up,
  // and Return presses its OK. Each box is recorded in `messages`, and in
  // `shownInPopup` when it was asked for while a popup was open: there the
  // real box would close the menu under Qt's popup code, which crashes
  // (SIGSEGV in QMenu) on its return, so such a box is recorded and not
  // shown.
  void answerTheRealBoxes() {
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      messages.push_back(request.message);
      if (QApplication::activePopupWidget() != nullptr) {
        shownInPopup.push_back(request.message);
        return MessageDialogAnswer::Dismissed;
      }
      QTimer answer;
      QObject::connect(&answer, &QTimer::timeout, [&answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->windowHandle() == nullptr) return;
        answer.stop();
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
      });
      answer.start(10);
      return MessageDialogBackend::showWithQMessageBox(request);
    });
  }

  QTemporaryDir program;
  std::vector<QString> shownInPopup;
};

TEST_F(UnreadablePicturesTest, AMissingAndABrokenFlagAreToldOnceAndTheMenusWorkOn) {
  ASSERT_TRUE(QFile::remove(program.filePath(QStringLiteral("de.png"))));
  TestSupport::writeBytes(program.filePath(QStringLiteral("fr.png")), "\x89PNG\r\n\x1a\n cut off");
  MySettings::Document stored = storedSettings();
  stored["Language"] = "de";
  LifeWindow& w = startShown(stored);
  const QString de = QStringLiteral("de");
  ASSERT_TRUE(messages.empty());

  // The Settings menu shows the flag of the language: German's is missing,
  // told once the menu has closed.
  openAndCloseMenu(w, "SettingsMenu");
  ASSERT_TRUE(waitFor([&] { return !messages.empty(); }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], cautionOf(de, {{"de.png", ProjectPictures::kFileMissing(de)}}));
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Eine Bilddatei des Programms"))) << messages[0].toStdString();
  EXPECT_TRUE(w.menuItem(QStringLiteral("SettingsLanguage"))->icon().isNull());

  // The Language submenu shows all five: only the broken one is new.
  openAndCloseMenu(w, "SettingsLanguage");
  ASSERT_TRUE(waitFor([&] { return messages.size() >= 2; }));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], cautionOf(de, {{"fr.png", ProjectPictures::kNotAPicture(de)}}));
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
  QTest::qWait(100);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(errorReports.empty());
}

// With every picture gone, the program still starts and works: the pictures
// of the main window are told in one caution, the five flags in one more
// once the Language submenu has been shown and closed. (Each picture file
// used to come in a box of its own: eight in a row.)
TEST_F(UnreadablePicturesTest, EveryPictureMissingIsToldInOneCautionPerOccasion) {
  for (const QString& picture : QDir(program.path()).entryList({QStringLiteral("*.png"), QStringLiteral("*.gif")}))
    ASSERT_TRUE(QFile::remove(program.filePath(picture)));
  answerTheRealBoxes();
  LifeWindow& w = startShown(storedSettings());
  const QString en = QStringLiteral("en");
  const QString missing = ProjectPictures::kFileMissing(en);
  ASSERT_TRUE(waitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages[0],
            cautionOf(en, {{"Variabelen-Transp.gif", missing}, {"Web16x16.png", missing}, {"Mail16x16.png", missing}}));

  openAndCloseMenu(w, "SettingsMenu");
  openAndCloseMenu(w, "SettingsLanguage");
  ASSERT_TRUE(waitFor([&] { return messages.size() >= 2; }));
  EXPECT_EQ(
      messages[1],
      cautionOf(
          en,
          {{"us.png", missing}, {"de.png", missing}, {"fr.png", missing}, {"nl.png", missing}, {"es.png", missing}}));
  w.menuItem(QStringLiteral("SettingsSpanish"))->trigger();
  QTest::qWait(100);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(shownInPopup.empty());
  EXPECT_EQ(w.cmdExit->text(), MyBaseWindow::kClose(QStringLiteral("es")));
  EXPECT_TRUE(errorReports.empty());
}

// Settings › Language reached as a user reaches it, by the mouse or by the
// keys, twice, with flags broken: the caution comes once the menus have
// closed, names every broken file with its reason in the interface
// language, and is answered; the program lives, and a language chosen from
// the submenu the second time is taken. A caution opened while Qt was
// popping the menu up used to crash the program as soon as it was answered.
enum class Road { Mouse, Keys };

struct MenuCase {
  const char* name;
  const char* language;
  std::vector<BrokenFile> broken;
  Road road;
};

void PrintTo(const MenuCase& c, std::ostream* os) {
  *os << c.name << (c.road == Road::Mouse ? " by mouse" : " by keys");
}

class LanguageMenuRoadTest : public UnreadablePicturesTest, public testing::WithParamInterface<MenuCase> {
 protected:
  // Settings › Language opened: a click on the Settings title, then the
  // pointer rests on Language until its submenu pops up; or Alt, Down (the
  // File menu), Right (Settings), Up (Language, the last item), Right.
  void openLanguageMenu(LifeWindow& w, Road road) {
    QMenu* settings = w.menuItem(QStringLiteral("SettingsMenu"))->menu();
    QAction* languageItem = w.menuItem(QStringLiteral("SettingsLanguage"));
    if (road == Road::Mouse) {
      QMenuBar* bar = w.menuBar();
      mouseMoveTo(bar, bar->actionGeometry(settings->menuAction()).center());
      mouseClickAt(bar, bar->actionGeometry(settings->menuAction()).center());
      ASSERT_TRUE(waitFor([&] { return settings->isVisible(); })) << "the Settings menu did not open";
      mouseMoveTo(settings, settings->actionGeometry(languageItem).center());
    } else {
      QWindow* window = w.windowHandle();
      // Escape from a menu the keys opened leaves the menu bar highlighted,
      // and it may still be when the caution has been answered: Alt would
      // then take the highlight away. A user sees it, and starts afresh.
      if (w.menuBar()->activeAction() != nullptr) QTest::keyClick(window, Qt::Key_Escape);
      QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
      QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
      for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Right}) QTest::keyClick(window, key);
    }
    ASSERT_TRUE(waitFor([&] { return languageItem->menu()->isVisible(); })) << "the Language submenu did not open";
  }

  // Closes the menus: a click beside them, or Escape twice.
  void closeMenus(LifeWindow& w, Road road) {
    if (road == Road::Mouse) {
      mouseClickAt(w.cnvVariables, QPoint(10, 10));
    } else {
      QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
      QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    }
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  }

  // Chooses Español, the last item of the open Language submenu.
  void chooseSpanish(LifeWindow& w, Road road) {
    QMenu* languages = w.menuItem(QStringLiteral("SettingsLanguage"))->menu();
    if (road == Road::Mouse) {
      const QPoint spanish = languages->actionGeometry(w.menuItem(QStringLiteral("SettingsSpanish"))).center();
      mouseMoveTo(languages, spanish);
      mouseClickAt(languages, spanish);
    } else {
      QTest::keyClick(w.windowHandle(), Qt::Key_Up);
      QTest::keyClick(w.windowHandle(), Qt::Key_Return);
    }
    ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  }
};

TEST_P(LanguageMenuRoadTest, TheCautionComesOnceTheMenusAreClosedAndNamesEveryBrokenFlag) {
  const MenuCase& c = GetParam();
  for (const BrokenFile& file : c.broken) breakFile(file);
  answerTheRealBoxes();
  MySettings::Document stored = storedSettings();
  stored["Language"] = c.language;
  LifeWindow& w = startShown(stored);
  ASSERT_TRUE(TestSupport::showActive(&w));
  const QString language = QString::fromLatin1(c.language);
  std::vector<std::pair<const char*, QString>> told;
  for (const BrokenFile& file : c.broken) {
    const QString reason = file.how == Broken::Removed  ? ProjectPictures::kFileMissing(language)
                           : file.how == Broken::Folder ? RWfiles::kNotARegularFile(language)
                           : file.how == Broken::Empty  ? ProjectPictures::kNotAPicture(language)
                                                        : RWfiles::kLinkToNothing(language);
    told.emplace_back(file.name, reason);
  }

  openLanguageMenu(w, c.road);
  QTest::qWait(100);
  EXPECT_TRUE(messages.empty()) << "a caution while the menu is open";
  closeMenus(w, c.road);
  ASSERT_TRUE(waitFor([&] { return !messages.empty(); })) << "no caution";
  QTest::qWait(100);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], cautionOf(language, told));

  // The second time the flags are still missing, and nothing more is said.
  openLanguageMenu(w, c.road);
  for (const BrokenFile& file : c.broken) {
    const char* item = file.name[0] == 'u'   ? "SettingsEnglish"
                       : file.name[0] == 'd' ? "SettingsGerman"
                       : file.name[0] == 'f' ? "SettingsFrench"
                                             : "SettingsDutch";
    EXPECT_TRUE(w.menuItem(QString::fromLatin1(item))->icon().isNull()) << item;
  }
  EXPECT_FALSE(w.menuItem(QStringLiteral("SettingsSpanish"))->icon().isNull());
  chooseSpanish(w, c.road);
  EXPECT_EQ(w.cmdExit->text(), MyBaseWindow::kClose(QStringLiteral("es")));
  QTest::qWait(100);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(shownInPopup.empty()) << "a modal box opened inside a menu's popup road";
  EXPECT_TRUE(errorReports.empty());
  EXPECT_TRUE(w.isVisible());
}

std::vector<MenuCase> menuCases() {
  const struct {
    const char* name;
    const char* language;
    std::vector<BrokenFile> broken;
  } rows[] = {
      {"GermanFlagAFolder", "en", {{"de.png", Broken::Folder}}},
      {"FrenchFlagEmpty", "en", {{"fr.png", Broken::Empty}}},
      {"DutchFlagRemoved", "en", {{"nl.png", Broken::Removed}}},
      {"ThreeFlagsBroken", "en", {{"de.png", Broken::Folder}, {"fr.png", Broken::Empty}, {"nl.png", Broken::Removed}}},
      {"EnglishFlagRemovedInFrench", "fr", {{"us.png", Broken::Removed}}},
      {"GermanFlagALinkToNothingInGerman", "de", {{"de.png", Broken::LinkToNothing}}},
  };
  std::vector<MenuCase> cases;
  for (const auto& row : rows) {
    for (Road road : {Road::Mouse, Road::Keys}) {
      cases.push_back({row.name, row.language, row.broken, road});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(BrokenFlags, LanguageMenuRoadTest, testing::ValuesIn(menuCases()),
                         [](const testing::TestParamInfo<MenuCase>& info) {
                           return std::string(info.param.name) +
                                  (info.param.road == Road::Mouse ? "ByMouse" : "ByKeys");
                         });

}  // namespace
}  // namespace lifecycle
