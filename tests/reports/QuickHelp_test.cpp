/*
 * Checks the quick-help window and its text in each language. The window is a single reused one
 * that F2 or the menu item opens, and OK or Escape deletes. It reads its text and title in the
 * language current when it opens, and keeps a fixed layout, colours and tab behaviour. The raw
 * text of each language is also checked apart from the window: parts() splits it at carriage
 * returns into headings with their lines, which are held against the menus, keys, unit labels and
 * translated control names the program shows. DisplayText is checked to turn that raw text into
 * newline-separated lines, losing nothing but blanks and digit separators.
 */
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <ostream>
#include <vector>

#include "MenuTexts.h"
#include "ReportFixture.h"
#include "editor/EditMaterial.h"

// Lets gtest print a QString in a failure message as quoted text; gtest looks for a PrintTo
// overload of the argument's type when it formats values.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace reports {
namespace {

// A part of the quick help: its heading (the line above a line of hyphens)
// and the lines below the underline, without their leading blanks.
struct Part {
  QString heading;
  QStringList lines;
};

// Walks the raw text split at carriage returns. A trimmed line that ends in a colon and whose next
// line starts with two hyphens opens a Part, and every later non-empty line joins the newest Part.
// Lines before the first heading are dropped, and a text with no heading gives an empty list.
// Example: "A:", "----", "x", "", "y" gives one Part with heading "A:" and the lines "x" and "y".
QList<Part> parts(const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\r'));
  QList<Part> found;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    // The bounds check keeps the last line from reading past the end, so the last line can never
    // become a heading.
    const bool underlined = i + 1 < lines.size() && lines[i + 1].trimmed().startsWith(QStringLiteral("--"));
    if (underlined && line.endsWith(QLatin1Char(':'))) {
      found << Part{line, {}};
      // Skips the underline so that it is not taken as the first line of the new part.
      ++i;
    } else if (!found.isEmpty() && !line.isEmpty()) {
      found.last().lines << line;
    }
  }
  return found;
}

class QuickHelpTest : public ReportTest {
 protected:
  // Only visible QuickHelp top-level widgets count, so a window that is closed but not yet deleted
  // is not mistaken for an open one.
  static QList<QuickHelp*> openWindows() {
    QList<QuickHelp*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* help = qobject_cast<QuickHelp*>(top); help != nullptr && help->isVisible()) found << help;
    }
    return found;
  }

  // The expected content of the text area: the language's raw text as DisplayText turns it.
  static QString shownText(const QString& lang) { return QuickHelp::DisplayText(QuickHelp::kQuickHelpTxt(lang)); }
};

TEST_F(QuickHelpTest, F2OpensOneWindowAndBringsTheSameOneBack) {
  showActive();
  QTest::keyClick(w.get(), Qt::Key_F2);
  ASSERT_EQ(openWindows().size(), 1);
  QuickHelp* first = openWindows().first();
  // Minimising the window and activating the main window first shows that a later request restores
  // and reuses the same window. The item is triggered twice so that a repeated request also builds
  // no second window.
  first->showMinimized();
  w->activateWindow();
  trigger("hlpQuickHelp");
  trigger("hlpQuickHelp");
  ASSERT_EQ(openWindows().size(), 1);
  EXPECT_EQ(openWindows().first(), first);
  EXPECT_FALSE(first->isMinimized());
  EXPECT_EQ(first->windowTitle(), QStringLiteral("Quick Help"));
  EXPECT_EQ(first->txaQuickHelp()->toPlainText(), shownText(QStringLiteral("en")));
  // Centred on the main window.
  const QRect main = w->geometry();
  // Worked example: a main window 300 wide at x 100 gives 100 - (440 - 300) / 2 = 30, which puts
  // the centre of the 440 by 560 window on the main window's centre. The y line does the same with
  // the heights.
  EXPECT_EQ(first->geometry().x(), main.x() - (440 - main.width()) / 2);
  EXPECT_EQ(first->geometry().y(), main.y() + main.height() / 2 - 560 / 2);
  EXPECT_TRUE(errorReports.isEmpty());
}

TEST_F(QuickHelpTest, OkAndEscapeCloseTheWindowAndTheNextRequestBuildsANewOne) {
  trigger("hlpQuickHelp");
  QPointer<QuickHelp> first = QuickHelp::instance();
  first->cmdOK()->click();
  // The window is deleted through a posted deferred delete, so queued deletions are processed
  // before the QPointer is checked for null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(openWindows().isEmpty());

  trigger("hlpQuickHelp");
  QPointer<QuickHelp> second = QuickHelp::instance();
  QTest::keyClick(second->cmdOK(), Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(second.isNull());
}

TEST_F(QuickHelpTest, TextAndTitleAreReadInTheLanguageOfTheOpeningAndKeptWhileOpen) {
  MyBaseWindow::Language = QStringLiteral("de");
  trigger("hlpQuickHelp");
  QuickHelp* window = QuickHelp::instance();
  EXPECT_EQ(window->txaQuickHelp()->toPlainText(), shownText(QStringLiteral("de")));
  EXPECT_EQ(window->windowTitle(), MyBaseWindow::kQuickHelp(QStringLiteral("de")));

  MyBaseWindow::Language = QStringLiteral("fr");
  // Triggering again while the German window is open leaves its text as it was, although the
  // language is now French.
  trigger("hlpQuickHelp");
  EXPECT_EQ(window->txaQuickHelp()->toPlainText(), shownText(QStringLiteral("de")));

  // Only after the window is closed and its deletion processed does the next request read the new
  // language.
  window->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  trigger("hlpQuickHelp");
  EXPECT_EQ(QuickHelp::instance()->txaQuickHelp()->toPlainText(), shownText(QStringLiteral("fr")));
  EXPECT_EQ(QuickHelp::instance()->windowTitle(), MyBaseWindow::kQuickHelp(QStringLiteral("fr")));
}

// Its button is the language's own word for OK, as in Qt's dialogs.
TEST_F(QuickHelpTest, TheButtonSaysOKInTheLanguagesOwnWord) {
  // Each language with the caption its button must show; four of the five use the same word.
  const struct {
    const char* language;
    const char* ok;
  } cases[] = {{"en", "OK"}, {"nl", "OK"}, {"de", "OK"}, {"fr", "OK"}, {"es", "Aceptar"}};
  for (const auto& c : cases) {
    MyBaseWindow::Language = QString::fromLatin1(c.language);
    trigger("hlpQuickHelp");
    QuickHelp* window = QuickHelp::instance();
    EXPECT_EQ(window->cmdOK()->text(), QString::fromUtf8(c.ok)) << c.language;
    // Closing and deleting the window in each pass makes the next trigger build a new one in the
    // next language.
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The unit lines write their factors as the input fields beside them write
// numbers: with the separator of the system's locale, whatever the
// interface language.
TEST_F(QuickHelpTest, TheUnitFactorsHaveTheSeparatorOfTheFields) {
  const struct {
    const char* locale;
    const char* language;
    char separator;
  } cases[] = {{"en_US", "es", '.'}, {"en_US", "de", '.'}, {"de_DE", "en", ','},
               {"es_ES", "es", ','}, {"nl_NL", "fr", ','}, {"fr_FR", "nl", ','}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.language);
    TestSupport::ScopedLocale locale(QString::fromLatin1(c.locale));
    // The scoped locale sets the default QLocale. The assertion makes sure the case's separator is
    // the one the fields use before the text is judged.
    ASSERT_EQ(QLocale().decimalPoint(), QString(QLatin1Char(c.separator)));  // the fields' own
    MyBaseWindow::Language = QString::fromLatin1(c.language);
    trigger("hlpQuickHelp");
    QuickHelp* window = QuickHelp::instance();
    const QStringList lines = window->txaQuickHelp()->toPlainText().split(QLatin1Char('\n'));
    for (const char* line :
         {"- 1 mil = 0.0254 mm", "- 1 Lbf = 4.4482216 N", "- 1 ksi = 6.894757 MPa", "- 1 psi = 0.006894757 MPa"}) {
      QString shown = QString::fromLatin1(line);
      // Each expected line is written with a point and then given the case's separator, so
      // "0.0254" becomes "0,0254" under de_DE whatever the interface language.
      shown.replace(QLatin1Char('.'), QLatin1Char(c.separator));
      EXPECT_TRUE(lines.contains(shown)) << shown.toStdString();
    }
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Checks the raw texts on their own, with no window opened.
TEST(QuickHelpText, EveryLanguageHasItsOwnTextWithoutAServiceCredit) {
  const QString english = QuickHelp::kQuickHelpTxt(QStringLiteral("en"));
  for (const char* code : {"en", "nl", "de", "fr", "es"}) {
    const QString text = QuickHelp::kQuickHelpTxt(QString::fromLatin1(code));
    if (QString::fromLatin1(code) != QLatin1String("en")) {
      EXPECT_NE(text, english) << code;
    }
    // Every language must split into 47 pieces at carriage returns, so all translations keep the
    // same 46 line breaks, and none of them uses a newline.
    EXPECT_EQ(text.split(QLatin1Char('\r')).size(), 47) << code;
    EXPECT_FALSE(text.contains(QStringLiteral("\n"))) << code;
    EXPECT_FALSE(text.contains(QStringLiteral("transl"), Qt::CaseInsensitive)) << code;
    EXPECT_TRUE(text.contains(QStringLiteral("Orvalin"))) << code;
  }
}

// The quick help sends the user to the menus, items, keys and units the
// program shows, in each language in the words its menu bar shows.
TEST_F(QuickHelpTest, SpeaksOfTheMenusKeysAndUnitsThatTheProgramShows) {
  const struct {
    const char* code;
    const char* languageItem;
    const char* control;  // the Ctrl key as the language's keyboards name it
    char decimal;         // the separator of the numbers beside the texts
  } languages[] = {{"en", "SettingsEnglish", "Ctrl", '.'},
                   {"nl", "SettingsDutch", "Ctrl", ','},
                   {"de", "SettingsGerman", "Strg", ','},
                   {"fr", "SettingsFrench", "Ctrl", ','},
                   {"es", "SettingsSpanish", "Ctrl", ','}};
  // The items the quick help explains, under the heading of their menu.
  const struct {
    const char* menu;
    std::vector<const char*> items;
  } explained[] = {{"FileMenu", {"FileSaveConfig", "FileLoadConfig"}},
                   {"SettingsMenu", {"SettingsSaveAtExit", "SettingsMetric", "SettingsImperial"}}};
  // The text a menu item shows, as TestSupport::shownText gives it.
  const auto shown = [this](const char* item) { return TestSupport::shownText(w->menuItem(item)->text()); };
  auto* bar = w->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  // The report's two keys have no menu that is shown.
  ASSERT_EQ(w->menuItem("MyEditCopy")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  ASSERT_EQ(w->menuItem("MakeDocument")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  ASSERT_FALSE(w->menuItem("EditMenu")->isVisible());
  // Imperial units are chosen before the loop, so the unit labels read below are the imperial ones
  // the unit lines must name.
  ASSERT_TRUE(w->chooseImperial());

  for (const auto& language : languages) {
    SCOPED_TRACE(language.code);
    // Triggering the language item switches the program's language, so the menu bar read next
    // shows that language's words.
    trigger(language.languageItem);
    const QString text = QuickHelp::kQuickHelpTxt(QString::fromLatin1(language.code));
    const QList<Part> all = parts(text);
    const QList<TestSupport::ShownMenu> menus = TestSupport::shownMenus(*bar);

    // A heading that names a menu names one the bar shows; an item that part
    // explains ("- Item: what it does") is one of that menu's own items.
    for (const Part& part : all) {
      for (const TestSupport::ShownMenu& menu : menus) {
        // Only headings that contain a top-level menu's title, case aside, are checked; a part
        // whose heading names no menu is passed over.
        if (!menu.topLevel || !part.heading.contains(menu.title, Qt::CaseInsensitive)) continue;
        EXPECT_TRUE(menu.visible) << part.heading.toStdString();
        for (const QString& line : part.lines) {
          const qsizetype colon = line.indexOf(QLatin1Char(':'));
          if (!line.startsWith(QStringLiteral("- ")) || colon < 0) continue;
          // The item name is the text between "- " and the first colon, trimmed. For example, "-
          // Ab: x" has its colon at 4, so mid(2, 2) gives "Ab". Lines without the dash or without
          // a colon are skipped.
          const QString item = line.mid(2, colon - 2).trimmed();
          EXPECT_TRUE(menu.entries.contains(item)) << menu.title.toStdString() << ": " << item.toStdString();
        }
      }
    }
    for (const auto& e : explained) {
      const Part* part = nullptr;
      for (const Part& p : all) {
        // The loop has no break, so when several headings name the menu the last of them is used.
        if (p.heading.contains(shown(e.menu))) part = &p;
      }
      ASSERT_NE(part, nullptr) << shown(e.menu).toStdString();
      const QString words = part->lines.join(QLatin1Char(' '));
      for (const char* item : e.items) EXPECT_TRUE(words.contains(shown(item))) << shown(item).toStdString();
    }

    // The key names are matched against the raw text, so German needs "Strg+C" and "Strg+D" and
    // the others need "Ctrl".
    const QString control = QString::fromLatin1(language.control);
    EXPECT_TRUE(text.contains(control + QStringLiteral("+C"))) << language.control;
    EXPECT_TRUE(text.contains(control + QStringLiteral("+D"))) << language.control;

    // Each imperial unit beside the fields, in the metric unit of the same
    // kind.
    const QStringList units = {
        QStringLiteral("- 1 %1 = 0.0254 mm").arg(w->lblMM[0]->text()),
        QStringLiteral("- 1 %1 = 4.4482216 N").arg(w->lblN->text()),
        QStringLiteral("- 1 %1 = 6.894757 MPa").arg(w->lblGpa->text()),
        QStringLiteral("- 1 %1 = 0.006894757 MPa").arg(w->lblMpa[0]->text()),
    };
    const QStringList lines = text.split(QLatin1Char('\r'));
    for (QString unit : units) {
      // Only the decimal point of the pattern is changed, for example to a comma for nl. The unit
      // names come from the labels beside the fields.
      unit.replace(QLatin1Char('.'), QLatin1Char(language.decimal));
      EXPECT_TRUE(lines.contains(unit)) << unit.toStdString();
    }
    // The length fields are in mil, so a conversion for inches would send the user to a unit the
    // fields do not show.
    EXPECT_FALSE(text.contains(QStringLiteral("1 in "))) << "the fields are in mil";
  }
  EXPECT_TRUE(errorReports.isEmpty());
}

// A translated quick help names buttons and quantities as the windows show
// them, so the user finds what it speaks of.
TEST(QuickHelpText, TranslationsNameTheControlsAndQuantitiesAsTheWindowsDo) {
  for (const char* code : {"nl", "de", "fr", "es"}) {
    const QString lang = QString::fromLatin1(code);
    const QString text = QuickHelp::kQuickHelpTxt(lang);
    // The names as the windows show them. The button and label names are wrapped in single quotes
    // because the texts quote them that way.
    const QStringList named = {
        TestSupport::shownText(OrvalinMain::kFile(lang)),
        TestSupport::shownText(OrvalinMain::kSettings(lang)),
        TestSupport::shownText(OrvalinMain::kSaveConfig(lang)),
        TestSupport::shownText(OrvalinMain::kLoadConfig(lang)),
        TestSupport::shownText(MyBaseWindow::kSaveConfigAtExit(lang)),
        QStringLiteral("'") + OrvalinMain::kCalculate(lang) + QStringLiteral("'"),
        QStringLiteral("'") + MyBaseWindow::kMaterial(lang) + QStringLiteral("'"),
        QStringLiteral("'") + EditMaterial::kTip(lang) + QStringLiteral("'"),
        MyBaseWindow::kGrpMat(lang),
        MyBaseWindow::kYoungsMod(lang),
        MyBaseWindow::kMaxStress(lang),
        OrvalinMain::kDeflection(lang) + QStringLiteral(" dZ"),
    };
    for (const QString& name : named) {
      EXPECT_TRUE(text.contains(name, Qt::CaseInsensitive)) << code << ": " << name.toStdString();
    }
    // The heading of the material list part names the list as the editor's
    // title does.
    QString listHeading = parts(text).last().heading;
    // Drops the trailing colon so that the heading can be looked for inside the editor's title.
    listHeading.chop(1);  // the colon
    EXPECT_TRUE(EditMaterial::kEditMatList(lang).contains(listHeading.trimmed(), Qt::CaseInsensitive))
        << code << ": " << listHeading.toStdString();
  }
}

TEST_F(QuickHelpTest, ResizesWithinItsLimitsWithTheButtonCentredBelowTheText) {
  trigger("hlpQuickHelp");
  QuickHelp* window = QuickHelp::instance();
  EXPECT_EQ(window->size(), QSize(440, 560));
  // At 440 by 560, the button sits at x (440 - 100) / 2 = 170 and y 560 - 36 = 524. The text area
  // is 440 - 20 wide and 560 - 56 high.
  EXPECT_EQ(window->cmdOK()->geometry(), QRect(170, 524, 100, 26));
  EXPECT_EQ(window->txaQuickHelp()->geometry(), QRect(10, 10, 420, 504));
  // Requested sizes are clamped between 250 by 250 and 600 by 1600; a size inside the limits is
  // kept as asked.
  const struct {
    QSize asked;
    QSize got;
  } cases[] = {
      {QSize(100, 100), QSize(250, 250)}, {QSize(2000, 3000), QSize(600, 1600)}, {QSize(333, 400), QSize(333, 400)}};
  for (const auto& c : cases) {
    window->resize(c.asked);
    EXPECT_EQ(window->size(), c.got);
    const QRect ok = window->cmdOK()->geometry();
    const QRect area = window->txaQuickHelp()->geometry();
    EXPECT_EQ(ok.size(), QSize(100, 26));
    // For a width of 333, the button's x is (333 - 100) / 2 = 116 with integer division; its top
    // stays 36 above the bottom edge.
    EXPECT_EQ(ok.x(), (c.got.width() - 100) / 2);
    EXPECT_EQ(c.got.height() - ok.y(), 36);
    // The text area keeps a 10-pixel margin on three sides and leaves 56 pixels below it for the
    // button: at a height of 400 it is 344 tall.
    EXPECT_EQ(area, QRect(10, 10, c.got.width() - 20, c.got.height() - 56));
    EXPECT_LT(area.bottom(), ok.top());
  }
  // No horizontal scroll bar, so the area wraps long lines instead.
  EXPECT_EQ(window->txaQuickHelp()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(QuickHelpTest, TabMovesTheFocusInsteadOfTypingATab) {
  showActive();
  trigger("hlpQuickHelp");
  QuickHelp* window = QuickHelp::instance();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  window->txaQuickHelp()->setFocus();
  const QString before = window->txaQuickHelp()->toPlainText();
  // Tab in the text area must leave the text unchanged and move the focus on to the OK button.
  QTest::keyClick(window->txaQuickHelp(), Qt::Key_Tab);
  EXPECT_EQ(window->txaQuickHelp()->toPlainText(), before);
  EXPECT_EQ(QApplication::focusWidget(), window->cmdOK());
}

TEST_F(QuickHelpTest, LightAndDarkColoursWithReadableText) {
  for (const bool dark : {false, true}) {
    // The dark-mode query is replaced in each pass, and each pass builds a new window, because the
    // colours are taken when the window opens.
    MyBaseWindow::setDarkModeQueryForTesting([dark] { return dark; });
    trigger("hlpQuickHelp");
    QuickHelp* window = QuickHelp::instance();
    const QPalette area = window->txaQuickHelp()->palette();
    EXPECT_EQ(window->palette().color(QPalette::Window), dark ? QColor(32, 95, 200) : QColor(160, 190, 240));
    EXPECT_EQ(area.color(QPalette::Base), dark ? QColor(5, 5, 5) : QColor(240, 240, 240));
    EXPECT_EQ(area.color(QPalette::Text), dark ? QColor(240, 240, 240) : QColor(0, 0, 0));
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The text is broken by hand for a wider window; the lines that go on with an
// item are joined to it so that the window wraps them, and nothing is lost.
TEST(QuickHelpText, ItemsKeepTogetherHeadingsAndUnderlinesKeepTheirLines) {
  // The English display text must show these lines whole. The indented heading and its underline
  // keep their own lines, and a long item is joined into one line for the window to wrap.
  const QStringList english =
      QuickHelp::DisplayText(QuickHelp::kQuickHelpTxt(QStringLiteral("en"))).split(QLatin1Char('\n'));
  for (const char* line :
       {"   Short procedure:", "   -----------------",
        "1) Select a material from the list or enter the material properties (Young's modulus and max. stress).",
        "  Units:", "- 1 ksi = 6.894757 MPa",
        "- Ctrl+C: The flexure hinge and the calculated results are copied to the clipboard for "
        "subsequent pasting into a document, for example."})
    EXPECT_TRUE(english.contains(QString::fromUtf8(line))) << line;

  // The separator of the unit factors aside, which follows the fields.
  const auto squeezed = [](QString text) {
    // Removes a point or comma between two digits, so "6.894757" and "6,894757" both become
    // "6894757". The next line drops all whitespace. Equal results therefore show that DisplayText
    // changed only blanks, line breaks and the factors' separators.
    text.replace(QRegularExpression(QStringLiteral("(\\d)[.,](\\d)")), QStringLiteral("\\1\\2"));
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
  };
  for (const char* code : {"en", "nl", "de", "fr", "es"}) {
    SCOPED_TRACE(code);
    const QString source = QuickHelp::kQuickHelpTxt(QString::fromLatin1(code));
    const QString shown = QuickHelp::DisplayText(source);
    EXPECT_EQ(squeezed(shown), squeezed(source));
    EXPECT_FALSE(shown.contains(QLatin1Char('\r')));
    // A line that starts with a blank is a heading (after an empty line) or
    // its underline.
    const QStringList lines = shown.split(QLatin1Char('\n'));
    // Starts at 1 so that each line has a predecessor. A line that begins with a blank must follow
    // an empty line or, once trimmed, start with a hyphen as an underline does.
    for (qsizetype i = 1; i < lines.size(); ++i) {
      if (lines[i].isEmpty() || !lines[i].front().isSpace()) continue;
      EXPECT_TRUE(lines[i - 1].trimmed().isEmpty() || lines[i].trimmed().startsWith(QLatin1Char('-')))
          << lines[i].toStdString();
    }
  }
}

}  // namespace
}  // namespace reports
