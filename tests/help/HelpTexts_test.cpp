#include <gtest/gtest.h>

#include "common/DesktopServices.h"
#include "help/ShowHelp.h"
#include "help/UpdateCheck.h"
#include "mainwindow/OrvalinMain.h"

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

}  // namespace
