// Qt's own texts (the file dialogs, the text fields' menu) speak the
// interface language: the opening applies the stored one, and the main
// window's language actions and the first-start dialog's language choice
// switch it at once, as they switch the program's own texts.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <memory>
#include <vector>

#include "core/FileDialogBackend.h"
#include "core/RWfiles.h"
#include "platform/TextCatalogue.h"
#include "reports/QuickHelp.h"
#include "widgets/DialogBackends.h"
#include "widgets/NumTextFieldDimension.h"
#include "workflow/LifecycleFixture.h"

namespace lifecycle {
namespace {

QString qtsCatalogue(const QString& code) {
  return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_%1.qm").arg(code));
}

// One of Qt's texts as Qt's own catalogue of the language words it; the
// English text itself for English.
QString fromQtsCatalogue(const QString& code, const char* context, const char* text) {
  if (code == QLatin1String("en")) return QString::fromLatin1(text);
  QTranslator translator;
  if (!translator.load(qtsCatalogue(code))) return QStringLiteral("(no catalogue)");
  return translator.translate(context, text);
}

// Texts of Qt's file dialog, each shown by a labelled part of it.
struct DialogText {
  const char* part;  // object name in the dialog
  const char* text;  // Qt's English
  bool toolTip;
};
const DialogText kDialogTexts[] = {
    {"lookInLabel", "Look in:", false},
    {"fileNameLabel", "File &name:", false},
    {"fileTypeLabel", "Files of type:", false},
    {"detailModeButton", "Detail View", true},
    {"listModeButton", "List View", true},
    {"newFolderButton", "Create New Folder", true},
};
// Actions of the dialog's right-click menu.
const DialogText kDialogActions[] = {
    {"qt_new_folder_action", "&New Folder", false},
    {"qt_show_hidden_action", "Show &hidden files", false},
    {"qt_rename_action", "&Rename", false},
    {"qt_delete_action", "&Delete", false},
};

class QtOwnTextsTest : public LifecycleTest {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    for (const char* code : {"nl", "de", "fr", "es"}) {
      if (!QFileInfo::exists(qtsCatalogue(QString::fromLatin1(code))))
        GTEST_SKIP() << "Qt's catalogues are not installed (qt6-translations-l10n)";
    }
  }
  void TearDown() override {
    dialogs.clear();
    FileDialogBackend::setForTesting({});
    TextCatalogue::setToolkitCatalogueFolderForTesting(QString());
    LifecycleTest::TearDown();
  }

  LifeWindow& startIn(const char* language) {
    MySettings::Document stored = storedSettings();
    stored["Language"] = language;
    return startShown(stored);
  }

  // File › Load Flexure Hinge: the dialog the backend would show, built by
  // it and shown without a modal loop; it stays open for the test, and the
  // program takes the load as cancelled.
  QFileDialog& openLoadDialog(LifeWindow& w) {
    QFileDialog* shown = nullptr;
    FileDialogBackend::setForTesting([&](const FileDialogRequest& request) -> std::optional<QString> {
      auto dialog = std::make_unique<QFileDialog>();
      FileDialogBackend::configure(*dialog, request);
      dialog->show();
      shown = dialog.get();
      dialogs.push_back(std::move(dialog));
      return std::nullopt;
    });
    w.menuItem(QStringLiteral("FileLoadConfig"))->trigger();
    QApplication::processEvents();
    EXPECT_NE(shown, nullptr);
    return *shown;
  }

  // Qt relabels its windows when the application's catalogue changes,
  // through events it posts.
  static void deliverLanguageChange() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QApplication::processEvents();
  }

  // Every text of Qt's in the dialog, in the words of Qt's catalogue of the
  // language; the program's own title and buttons in its own.
  static void expectDialogIn(QFileDialog& dialog, const QString& qtLanguage, const QString& ownLanguage) {
    SCOPED_TRACE("Qt's texts in " + qtLanguage.toStdString());
    for (const DialogText& t : kDialogTexts) {
      const QString expected = fromQtsCatalogue(qtLanguage, "QFileDialog", t.text);
      if (qtLanguage != QLatin1String("en")) {
        EXPECT_NE(expected, QString::fromLatin1(t.text)) << t.part;
      }
      QWidget* part = dialog.findChild<QWidget*>(QString::fromLatin1(t.part));
      ASSERT_NE(part, nullptr) << t.part;
      if (t.toolTip) {
        EXPECT_EQ(part->toolTip(), expected) << t.part;
      } else {
        auto* label = qobject_cast<QLabel*>(part);
        ASSERT_NE(label, nullptr) << t.part;
        EXPECT_EQ(label->text(), expected) << t.part;
      }
    }
    for (const DialogText& t : kDialogActions) {
      auto* action = dialog.findChild<QAction*>(QString::fromLatin1(t.part));
      ASSERT_NE(action, nullptr) << t.part;
      EXPECT_EQ(action->text(), fromQtsCatalogue(qtLanguage, "QFileDialog", t.text)) << t.part;
    }
    EXPECT_EQ(dialog.windowTitle(), RWfiles::kOpenSavedFlexure(ownLanguage));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), RWfiles::kOpen(ownLanguage));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), RWfiles::kCancel(ownLanguage));
  }

  // The first place of the dialog's sidebar, the computer; Qt names it when
  // the dialog is made.
  static QString sidebarComputer(QFileDialog& dialog) {
    auto* sidebar = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    if (sidebar == nullptr || sidebar->model()->rowCount() == 0) return QStringLiteral("(no sidebar)");
    return sidebar->model()->index(0, 0).data().toString();
  }

  std::vector<std::unique_ptr<QFileDialog>> dialogs;
};

const QString de = QStringLiteral("de");
const QString fr = QStringLiteral("fr");
const QString en = QStringLiteral("en");

TEST_F(QtOwnTextsTest, TheLoadDialogSpeaksTheInterfaceLanguageAndASwitchRelabelsIt) {
  LifeWindow& w = startIn("de");
  QFileDialog& german = openLoadDialog(w);
  expectDialogIn(german, de, de);
  EXPECT_EQ(fromQtsCatalogue(de, "QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));

  // The dialog still open takes Qt's French at once; the captions the
  // program gave it stay its own.
  w.menuItem(QStringLiteral("SettingsFrench"))->trigger();
  deliverLanguageChange();
  expectDialogIn(german, fr, de);
  EXPECT_EQ(w.cmdExit->text(), MyBaseWindow::kClose(fr));

  // The next one opens in French throughout.
  QFileDialog& french = openLoadDialog(w);
  expectDialogIn(french, fr, fr);
  EXPECT_EQ(sidebarComputer(french), fromQtsCatalogue(fr, "QFileSystemModel", "Computer"));
  EXPECT_EQ(sidebarComputer(french), QStringLiteral("Ordinateur"));

  // English: Qt's own English again.
  w.menuItem(QStringLiteral("SettingsEnglish"))->trigger();
  deliverLanguageChange();
  expectDialogIn(german, en, de);
  QFileDialog& english = openLoadDialog(w);
  expectDialogIn(english, en, en);
  EXPECT_EQ(sidebarComputer(english), QStringLiteral("Computer"));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(errorReports.empty());
}

// The opening applies the stored language to Qt's texts too: a language of
// the program's takes Qt's catalogue, any other Qt's English.
TEST_F(QtOwnTextsTest, TheOpeningAppliesTheStoredLanguage) {
  const struct {
    const char* stored;
    const char* systemLocale;
    const char* qtLanguage;
  } cases[] = {
      {"nl", "en_US", "nl"}, {"es", "en_US", "es"}, {"en", "de_DE", "en"},
      {"it", "en_US", "en"}, {"", "fr_FR", "fr"},   {"", "en_US", "en"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\" on " + c.systemLocale);
    TestSupport::ScopedSystemLocale system(QString::fromLatin1(c.systemLocale));
    LifeWindow& w = startIn(c.stored);
    const QString qtLanguage = QString::fromLatin1(c.qtLanguage);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
              fromQtsCatalogue(qtLanguage, "QFileDialog", "Look in:"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Paste"), fromQtsCatalogue(qtLanguage, "QLineEdit", "&Paste"));
    w.close();
  }
}

// A field's own menu (Undo, Cut, Copy, Paste) is Qt's: it speaks the
// interface language, and its Paste still passes the field's check.
TEST_F(QtOwnTextsTest, TheFieldsMenuSpeaksTheInterfaceLanguageAndItsPasteIsStillChecked) {
  LifeWindow& w = startIn("es");
  w.txtD1->setText(QStringLiteral("7"));
  QApplication::clipboard()->setText(QStringLiteral("abc"));
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), w.txtD1->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(w.txtD1, &menuEvent);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QStringList captions;
  for (const QAction* action : menu->actions()) captions << action->text().section(QLatin1Char('\t'), 0, 0);
  const QString es = QStringLiteral("es");
  for (const char* text : {"&Undo", "Cu&t", "&Copy", "&Paste", "Select All"}) {
    const QString expected = fromQtsCatalogue(es, "QLineEdit", text);
    EXPECT_NE(expected, QString::fromLatin1(text));
    EXPECT_TRUE(captions.contains(expected)) << text << " not in " << captions.join(", ").toStdString();
  }
  QAction* paste = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text().section(QLatin1Char('\t'), 0, 0) == fromQtsCatalogue(es, "QLineEdit", "&Paste")) paste = action;
  }
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  menu->close();
  EXPECT_EQ(w.txtD1->text(), QStringLiteral("7"));
}

// The first-start dialog's language choice switches Qt's texts with its own,
// and the main window opens with the language chosen there.
TEST_F(QtOwnTextsTest, TheFirstStartLanguageChoiceSwitchesQtsTextsAtOnce) {
  std::vector<QString> seen;
  FirstTimeWindow::setDriverForTesting([&](FirstTimeWindow& dialog) {
    for (const char* code : {"de", "en", "nl", "fr"}) {
      const int row = dialog.popLanguage()->findText(FirstTimeWindow::RowTextForLanguage(QString::fromLatin1(code)));
      ASSERT_GE(row, 0) << code;
      dialog.popLanguage()->setCurrentIndex(row);
      Q_EMIT dialog.popLanguage()->activated(row);
      EXPECT_EQ(MyBaseWindow::Language, QString::fromLatin1(code));
      seen.push_back(QCoreApplication::translate("QFileDialog", "Look in:"));
    }
    dialog.close();
  });
  open();
  const std::vector<QString> expected = {fromQtsCatalogue(de, "QFileDialog", "Look in:"), QStringLiteral("Look in:"),
                                         fromQtsCatalogue(QStringLiteral("nl"), "QFileDialog", "Look in:"),
                                         fromQtsCatalogue(fr, "QFileDialog", "Look in:")};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(MyBaseWindow::Language, fr);
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), fromQtsCatalogue(fr, "QFileDialog", "Look in:"));
}

// Without Qt's catalogue Qt's texts stay English, and nothing is said; the
// program's own texts speak the language all the same.
TEST_F(QtOwnTextsTest, AMissingCatalogueLeavesQtsEnglishWithoutAMessage) {
  QTemporaryDir noCatalogues;
  ASSERT_TRUE(noCatalogues.isValid());
  TextCatalogue::setToolkitCatalogueFolderForTesting(noCatalogues.path());
  LifeWindow& w = startIn("de");
  expectDialogIn(openLoadDialog(w), en, de);
  w.menuItem(QStringLiteral("SettingsFrench"))->trigger();
  deliverLanguageChange();
  expectDialogIn(openLoadDialog(w), en, fr);
  EXPECT_EQ(w.cmdExit->text(), MyBaseWindow::kClose(fr));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(errorReports.empty());
}

// Every text a window of the program shows, by widget or action.
QStringList shownTexts() {
  QStringList texts;
  for (QWidget* widget : QApplication::allWidgets()) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) text = group->title();
    texts << QStringLiteral("%1 %2: %3 | %4 | %5")
                 .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text,
                      widget->toolTip(), widget->isWindow() ? widget->windowTitle() : QString());
    for (const QAction* action : widget->actions())
      texts << QStringLiteral("action %1: %2 | %3").arg(action->objectName(), action->text(), action->toolTip());
  }
  texts.sort();
  return texts;
}

// Qt's relabelling reaches every window after a switch; none of the
// program's texts falls back to English or changes at all by it.
TEST_F(QtOwnTextsTest, QtsRelabellingLeavesEveryTextOfTheProgramsAlone) {
  LifeWindow& w = startIn("en");
  w.menuItem(QStringLiteral("hlpQuickHelp"))->trigger();
  QApplication::processEvents();
  const QPointer<QuickHelp> help = QuickHelp::instance();
  ASSERT_FALSE(help.isNull());
  for (const char* item : {"SettingsGerman", "SettingsSpanish", "SettingsEnglish", "SettingsDutch"}) {
    SCOPED_TRACE(item);
    w.menuItem(QString::fromLatin1(item))->trigger();
    const QStringList before = shownTexts();
    deliverLanguageChange();
    EXPECT_EQ(shownTexts(), before);
    EXPECT_EQ(w.cmdExit->text(), MyBaseWindow::kClose(MyBaseWindow::Language));
    EXPECT_EQ(w.menuItem(QStringLiteral("FileLoadConfig"))->text(), OrvalinMain::kLoadConfig(MyBaseWindow::Language));
    EXPECT_EQ(help->windowTitle(), MyBaseWindow::kQuickHelp(MyBaseWindow::Language));
  }
  delete help.data();
}

}  // namespace
}  // namespace lifecycle
