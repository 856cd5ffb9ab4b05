#include <gtest/gtest.h>

#include <QPushButton>
#include <QRegularExpression>
#include <ostream>

#include "ReportFixture.h"
#include "editor/EditMaterial.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace reports {
namespace {

class QuickHelpTest : public ReportTest {
 protected:
  static QList<QuickHelp*> openWindows() {
    QList<QuickHelp*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* help = qobject_cast<QuickHelp*>(top); help != nullptr && help->isVisible()) found << help;
    }
    return found;
  }

  static QString shownText(const QString& lang) { return QuickHelp::DisplayText(QuickHelp::kQuickHelpTxt(lang)); }
};

TEST_F(QuickHelpTest, F2OpensOneWindowAndBringsTheSameOneBack) {
  showActive();
  QTest::keyClick(w.get(), Qt::Key_F2);
  ASSERT_EQ(openWindows().size(), 1);
  QuickHelp* first = openWindows().first();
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
  EXPECT_EQ(first->geometry().x(), main.x() - (440 - main.width()) / 2);
  EXPECT_EQ(first->geometry().y(), main.y() + main.height() / 2 - 560 / 2);
  EXPECT_TRUE(errorReports.isEmpty());
}

TEST_F(QuickHelpTest, OkAndEscapeCloseTheWindowAndTheNextRequestBuildsANewOne) {
  trigger("hlpQuickHelp");
  QPointer<QuickHelp> first = QuickHelp::instance();
  first->cmdOK()->click();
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
  trigger("hlpQuickHelp");
  EXPECT_EQ(window->txaQuickHelp()->toPlainText(), shownText(QStringLiteral("de")));

  window->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  trigger("hlpQuickHelp");
  EXPECT_EQ(QuickHelp::instance()->txaQuickHelp()->toPlainText(), shownText(QStringLiteral("fr")));
  EXPECT_EQ(QuickHelp::instance()->windowTitle(), MyBaseWindow::kQuickHelp(QStringLiteral("fr")));
}

TEST(QuickHelpText, EveryLanguageHasItsOwnTextWithTheRightPressureUnitAndNoServiceCredit) {
  const QString english = QuickHelp::kQuickHelpTxt(QStringLiteral("en"));
  for (const char* code : {"en", "nl", "de", "fr", "es"}) {
    const QString text = QuickHelp::kQuickHelpTxt(QString::fromLatin1(code));
    const bool inEnglish = QString::fromLatin1(code) == QLatin1String("en");
    if (!inEnglish) {
      EXPECT_NE(text, english) << code;
    }
    const QStringList lines = text.split(QLatin1Char('\r'));
    EXPECT_EQ(lines.size(), 44) << code;
    // The decimal separator of the language, as the fields beside show it.
    const QStringList units = {QStringLiteral("- 1 ksi = 6.894757 MPa"), QStringLiteral("- 1 in = 25.4 mm"),
                               QStringLiteral("- 1 Lbf = 4.4482216 N")};
    for (QString unit : units) {
      if (!inEnglish) unit.replace(QLatin1Char('.'), QLatin1Char(','));
      EXPECT_TRUE(lines.contains(unit)) << code << ": " << unit.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("psi"))) << code;
    EXPECT_FALSE(text.contains(QStringLiteral("\n"))) << code;
    EXPECT_FALSE(text.contains(QStringLiteral("transl"), Qt::CaseInsensitive)) << code;
    EXPECT_TRUE(text.contains(QStringLiteral("Orvalin"))) << code;
  }
}

// A translated quick help names menus, menu items, buttons and quantities as
// the windows show them, so the user finds what it speaks of. (The English
// text is fixed as it stands.)
TEST(QuickHelpText, TranslationsNameTheControlsAndQuantitiesAsTheWindowsDo) {
  // What a control shows, without the mnemonic marker and the " ..." of an
  // item that opens a dialog.
  const auto shown = [](QString text) {
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral(" ..."))) text.chop(4);
    return text;
  };
  for (const char* code : {"nl", "de", "fr", "es"}) {
    const QString lang = QString::fromLatin1(code);
    const QString text = QuickHelp::kQuickHelpTxt(lang);
    const QStringList named = {
        OrvalinMain::kFile(lang),
        MyBaseWindow::kEdit(lang),
        OrvalinMain::kSettings(lang),
        shown(OrvalinMain::kSaveConfig(lang)),
        shown(OrvalinMain::kLoadConfig(lang)),
        shown(MyBaseWindow::kSaveConfigAtExit(lang)),
        shown(OrvalinMain::kCopyToClipboard(lang)),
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
    QString listHeading = text.split(QLatin1Char('\r')).value(39).trimmed();
    listHeading.chop(1);  // the colon
    EXPECT_TRUE(EditMaterial::kEditMatList(lang).contains(listHeading.trimmed(), Qt::CaseInsensitive))
        << code << ": " << listHeading.toStdString();
  }
}

TEST_F(QuickHelpTest, ResizesWithinItsLimitsWithTheButtonCentredBelowTheText) {
  trigger("hlpQuickHelp");
  QuickHelp* window = QuickHelp::instance();
  EXPECT_EQ(window->size(), QSize(440, 560));
  EXPECT_EQ(window->cmdOK()->geometry(), QRect(170, 524, 100, 26));
  EXPECT_EQ(window->txaQuickHelp()->geometry(), QRect(10, 10, 420, 504));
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
    EXPECT_EQ(ok.x(), (c.got.width() - 100) / 2);
    EXPECT_EQ(c.got.height() - ok.y(), 36);
    EXPECT_EQ(area, QRect(10, 10, c.got.width() - 20, c.got.height() - 56));
    EXPECT_LT(area.bottom(), ok.top());
  }
  EXPECT_EQ(window->txaQuickHelp()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(QuickHelpTest, TabMovesTheFocusInsteadOfTypingATab) {
  showActive();
  trigger("hlpQuickHelp");
  QuickHelp* window = QuickHelp::instance();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  window->txaQuickHelp()->setFocus();
  const QString before = window->txaQuickHelp()->toPlainText();
  QTest::keyClick(window->txaQuickHelp(), Qt::Key_Tab);
  EXPECT_EQ(window->txaQuickHelp()->toPlainText(), before);
  EXPECT_EQ(QApplication::focusWidget(), window->cmdOK());
}

TEST_F(QuickHelpTest, LightAndDarkColoursWithReadableText) {
  for (const bool dark : {false, true}) {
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
  const QStringList english =
      QuickHelp::DisplayText(QuickHelp::kQuickHelpTxt(QStringLiteral("en"))).split(QLatin1Char('\n'));
  for (const char* line :
       {"   Short procedure:", "   -----------------",
        "1) Select a material from the list or enter the material properties (Young's modulus and max. stress).",
        "  Units:", "- 1 ksi = 6.894757 MPa",
        "- Copy to clipboard: The flexure hinge and the calculated results are copied to the clipboard for "
        "subsequent pasting into a document, for example."})
    EXPECT_TRUE(english.contains(QString::fromUtf8(line))) << line;

  const auto squeezed = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
  for (const char* code : {"en", "nl", "de", "fr", "es"}) {
    SCOPED_TRACE(code);
    const QString source = QuickHelp::kQuickHelpTxt(QString::fromLatin1(code));
    const QString shown = QuickHelp::DisplayText(source);
    EXPECT_EQ(squeezed(shown), squeezed(source));
    EXPECT_FALSE(shown.contains(QLatin1Char('\r')));
    // A line that starts with a blank is a heading (after an empty line) or
    // its underline.
    const QStringList lines = shown.split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < lines.size(); ++i) {
      if (lines[i].isEmpty() || !lines[i].front().isSpace()) continue;
      EXPECT_TRUE(lines[i - 1].trimmed().isEmpty() || lines[i].trimmed().startsWith(QLatin1Char('-')))
          << lines[i].toStdString();
    }
  }
}

}  // namespace
}  // namespace reports
