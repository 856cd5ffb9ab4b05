#include <gtest/gtest.h>

#include <QFile>
#include <QMenuBar>
#include <QTextDocument>

#include "MenuTexts.h"
#include "common/DesktopServices.h"
#include "editor/EditMaterial.h"
#include "help/ShowHelp.h"
#include "help/UpdateCheck.h"
#include "mainwindow/OrvalinMain.h"
#include "workflow/LifecycleFixture.h"

namespace {

TEST(HelpTextsTest, EveryTextHasItsFourTranslationsWithTheirPlaceholder) {
  const struct {
    QString (*k)(const QString&);
    const char* name;
    bool placeholder;
  } texts[] = {
      {&ShowHelp::kCHMViewerLikeKchmviewerInstalled, "kCHMViewerLikeKchmviewerInstalled", false},
      {&ShowHelp::kHelpPageMissing, "kHelpPageMissing", true},
      {&Globals::kCouldNotOpen, "kCouldNotOpen", true},
      {&UpdateCheck::kCouldNotReach, "kCouldNotReach", true},
      {&UpdateCheck::kUnreadableAnswer, "kUnreadableAnswer", true},
  };
  for (const auto& t : texts) {
    const QString english = t.k(QStringLiteral("en"));
    EXPECT_FALSE(english.isEmpty()) << t.name;
    for (const char* code : {"nl", "de", "fr", "es"}) {
      const QString translated = t.k(QString::fromLatin1(code));
      EXPECT_NE(translated, english) << t.name << " " << code;
      EXPECT_EQ(translated.contains(QStringLiteral("%1")), t.placeholder) << t.name << " " << code;
    }
    // The viewer question names the viewer in every language.
    if (!t.placeholder) {
      for (const char* code : {"en", "nl", "de", "fr", "es"})
        EXPECT_TRUE(t.k(QString::fromLatin1(code)).contains(QStringLiteral("kchmviewer"))) << code;
    }
  }
  EXPECT_EQ(OrvalinMain::kNewVersionGoToTheDownloadPage(QStringLiteral("en")),
            QStringLiteral("There is a new version available. Go to the download page?"));
  EXPECT_EQ(OrvalinMain::kNewVersionGoToTheDownloadPage(QStringLiteral("nl")),
            QStringLiteral("Er is een nieuwe versie beschikbaar. Naar de downloadpagina gaan?"));
}

class HelpPages : public lifecycle::LifecycleTest {};

// The help pages call every button, menu item, quantity and warning by the
// name the program shows in that language, name only menus and items the
// menu bar shows, and the report's keys that have none, give the imperial
// units beside the fields, use none of the words the program has left
// behind, and say what Clear Input empties, what a document named .odt
// becomes and what happens to a hinge file of the other unit system.
TEST_F(HelpPages, NameWhatTheProgramShowsAsItShowsIt) {
  const struct {
    const char* lang;
    const char* folder;
    const char* languageItem;
    QStringList unused;
    const char* converted;  // what a hinge file of the other unit system is
    const char* mil;        // the mil in millimetres, as the page writes numbers
  } pages[] = {
      {"en", "EN", "SettingsEnglish", {"Edit menu", "Metric (SI)"}, "converted", "1 mil = 0.0254 mm"},
      {"nl",
       "NL",
       "SettingsDutch",
       {"elasticiteitsmodulus", "doorbuiging", "Engelse eenheden", "-icoon", "menu Bewerken", "Bewerken-menu"},
       "omgerekend",
       "1 mil = 0,0254 mm"},
  };
  const auto shown = [](const QString& text) { return TestSupport::shownText(text); };
  writeIni(storedSettings());
  lifecycle::LifeWindow& w = open();
  auto* bar = w.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  for (const auto& page : pages) {
    const QString lang = QString::fromLatin1(page.lang);
    w.menuItem(QString::fromLatin1(page.languageItem))->trigger();
    QFile file(QStringLiteral(ORVALIN_SOURCE_DIR "/resources/help/%1/index.html").arg(page.folder));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.folder;
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    const QString text = document.toPlainText();
    const QStringList names = {
        OrvalinMain::kCalculate(lang),
        OrvalinMain::kLoadExample(lang),
        OrvalinMain::kClearInput(lang),
        MyBaseWindow::kMaterial(lang),
        EditMaterial::kApply(lang),
        MyBaseWindow::kYoungsMod(lang),
        MyBaseWindow::kMaxStress(lang),
        OrvalinMain::kHeight(lang),
        OrvalinMain::kThickness(lang),
        OrvalinMain::kLength(lang),
        OrvalinMain::kDeflection(lang),
        OrvalinMain::kForce(lang),
        OrvalinMain::kStress(lang),
        OrvalinMain::kRotation(lang),
        OrvalinMain::kInvalidFlexure(lang),
        MyBaseWindow::kSIUnits(lang),
        MyBaseWindow::kImperialUnits(lang),
        OrvalinMain::kSaveConfig(lang),
        OrvalinMain::kLoadConfig(lang),
        MyBaseWindow::kSaveConfigAtExit(lang),
        OrvalinMain::kFullHelp(lang),
        MyBaseWindow::kQuickHelp(lang),
        OrvalinMain::kCHMViewerInstalled(lang),
        OrvalinMain::kUpdateCheck(lang),
        OrvalinMain::kCheckNow(lang),
        OrvalinMain::kCheck4Updates(lang),
    };
    for (const QString& name : names) {
      EXPECT_TRUE(text.contains(shown(name), Qt::CaseInsensitive)) << page.folder << ": " << shown(name).toStdString();
    }
    for (const QString& word : page.unused) {
      EXPECT_FALSE(text.contains(word, Qt::CaseInsensitive)) << page.folder << ": " << word.toStdString();
    }
    const QStringList unshown = TestSupport::unshownMenuPaths(text, *bar);
    EXPECT_TRUE(unshown.isEmpty()) << page.folder << ": " << unshown.join(QStringLiteral(" | ")).toStdString();
    // Copy and document have no menu that is shown: the page gives their keys.
    EXPECT_TRUE(text.contains(QStringLiteral("Ctrl+C"))) << page.folder;
    EXPECT_TRUE(text.contains(QStringLiteral("Ctrl+D"))) << page.folder;
    EXPECT_TRUE(text.contains(QString::fromUtf8(page.mil))) << page.folder;
    // Clear Input empties the Young's modulus and the maximum stress too and
    // leaves no material selected.
    const qsizetype clear = text.indexOf(shown(OrvalinMain::kClearInput(lang)));
    ASSERT_GE(clear, 0) << page.folder;
    const QString sentence = text.mid(clear, text.indexOf(QStringLiteral(". "), clear) - clear);
    EXPECT_TRUE(sentence.contains(MyBaseWindow::kYoungsMod(lang), Qt::CaseInsensitive)) << sentence.toStdString();
    EXPECT_TRUE(sentence.contains(MyBaseWindow::kMaterial(lang), Qt::CaseInsensitive)) << sentence.toStdString();

    const auto paragraphWith = [&](const QString& words) {
      for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.contains(words)) return paragraph;
      }
      return QString();
    };
    // The document writer makes an OpenDocument text of a name ending in
    // .odt, and RTF only of the others.
    const QString documentParagraph = paragraphWith(QStringLiteral(".odt"));
    const qsizetype openDocument = documentParagraph.indexOf(QStringLiteral("OpenDocument"));
    EXPECT_GE(openDocument, 0) << page.folder << ": " << documentParagraph.toStdString();
    EXPECT_GT(documentParagraph.indexOf(QStringLiteral(".odt")), openDocument)
        << page.folder << ": " << documentParagraph.toStdString();
    // Loading converts a hinge file saved in the other unit system.
    const QString hingeFiles = paragraphWith(shown(OrvalinMain::kLoadConfig(lang)));
    EXPECT_TRUE(hingeFiles.contains(QString::fromUtf8(page.converted)))
        << page.folder << ": " << hingeFiles.toStdString();
  }
}

}  // namespace
