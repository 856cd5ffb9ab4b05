#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include "TestSupport.h"
#include "platform/SystemEnvironment.h"
#include "platform/TextCatalogue.h"

namespace {

struct CatalogueCase {
  const char* language;
  const char* systemLocale;
  const char* expected;
};

class TextCatalogueTest : public testing::TestWithParam<CatalogueCase> {};

TEST_P(TextCatalogueTest, LooksUpTheNamedLanguage) {
  const CatalogueCase& c = GetParam();
  TestSupport::ScopedSystemLocale system(QString::fromUtf8(c.systemLocale));
  EXPECT_EQ(TextCatalogue::text("MyMessageBox.kCancel", "Cancel", QString::fromUtf8(c.language)),
            QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TextCatalogueTest,
    testing::Values(CatalogueCase{"nl", "en_US", "Annuleren"}, CatalogueCase{"de", "en_US", "Abbrechen"},
                    CatalogueCase{"fr", "en_US", "Annuler"}, CatalogueCase{"es", "en_US", "Cancelar"},
                    CatalogueCase{"en", "nl_NL", "Cancel"}, CatalogueCase{"it", "en_US", "Cancel"},
                    CatalogueCase{"", "nl_NL", "Annuleren"}, CatalogueCase{"", "de_DE", "Abbrechen"},
                    CatalogueCase{"", "en_GB", "Cancel"}, CatalogueCase{"", "it_IT", "Cancel"}));

TEST(TextCatalogue, KeyMissingFromCatalogueGivesEnglish) {
  EXPECT_EQ(TextCatalogue::text("Nowhere.kNothing", "Nothing here", "nl"), "Nothing here");
  EXPECT_EQ(TextCatalogue::text("MyMessageBox.kCancel", "Different English", "nl"), "Different English");
  EXPECT_EQ(TextCatalogue::text("NoDot", "Plain", "de"), "Plain");
}

}  // namespace

namespace {

// A language code comes from a file the user can edit. Only the codes with a
// catalogue may become part of a file name: here a catalogue planted where
// "../../x" would lead is never loaded.
TEST(TextCatalogue, OnlyKnownCodesEverNameACatalogueFile) {
  QTemporaryDir program;
  ASSERT_TRUE(program.isValid());
  ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("translations/orvalin_.."))));
  const QString german = TestSupport::buildDir() + QStringLiteral("/translations/orvalin_de.qm");
  ASSERT_TRUE(QFile::copy(german, program.filePath(QStringLiteral("translations/x.qm"))));
  ASSERT_TRUE(QFile::copy(german, program.filePath(QStringLiteral("translations/orvalin_de.qm"))));
  SystemEnvironment::setProgramFolderForTesting(program.path());
  TextCatalogue::reset();
  for (const char* code : {"../../x", "de/", " de", "de_DE", "en"}) {
    EXPECT_EQ(TextCatalogue::text("MyMessageBox.kCancel", "Cancel", QString::fromLatin1(code)), "Cancel") << code;
  }
  EXPECT_EQ(TextCatalogue::text("MyMessageBox.kCancel", "Cancel", "de"), "Abbrechen");
  EXPECT_EQ(TextCatalogue::text("MyMessageBox.kCancel", "Cancel", "DE"), "Abbrechen");
  SystemEnvironment::setProgramFolderForTesting(TestSupport::buildDir());
  TextCatalogue::reset();
}

}  // namespace

// ---- Qt's own texts ----

namespace {

QString qtsCatalogue(const QString& code) {
  return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_%1.qm").arg(code));
}

// What Qt's own catalogue of a language says for one of Qt's texts.
QString fromQtsCatalogue(const QString& code, const char* context, const char* text) {
  QTranslator translator;
  if (!translator.load(qtsCatalogue(code))) return QString();
  return translator.translate(context, text);
}

// What Qt shows for one of its texts now.
QString shownByQt(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// Qt's texts that the user reads in its file dialogs (a label, the
// overwrite question and its buttons, the note of a name that leads
// nowhere) and in the text fields' menu.
struct QtText {
  const char* context;
  const char* text;
};
const QtText kQtTexts[] = {
    {"QFileDialog", "Look in:"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given."},
    {"QPlatformTheme", "&Yes"},
    {"QPlatformTheme", "&No"},
    {"QLineEdit", "&Paste"},
};

// Puts Qt's English and its own catalogue folder back after each test.
class ToolkitLanguageTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* code : {"nl", "de", "fr", "es"}) {
      if (!QFileInfo::exists(qtsCatalogue(QString::fromLatin1(code))))
        GTEST_SKIP() << "Qt's catalogues are not installed (qt6-translations-l10n)";
    }
  }
  void TearDown() override {
    TextCatalogue::useToolkitLanguage(QStringLiteral("en"));
    TextCatalogue::setToolkitCatalogueFolderForTesting(QString());
  }
};

TEST_F(ToolkitLanguageTest, QtSpeaksTheLanguageWithACatalogueOfOursAndEnglishForEveryOther) {
  const struct {
    const char* language;
    const char* systemLocale;
    const char* qtLanguage;
  } cases[] = {
      {"de", "en_US", "de"}, {"fr", "en_US", "fr"}, {"nl", "en_US", "nl"}, {"es", "en_US", "es"},
      {"en", "de_DE", ""},   {"it", "en_US", ""},   {"DE", "en_US", "de"}, {"", "fr_FR", "fr"},
      {"", "en_GB", ""},     {"", "it_IT", ""},     {"de", "en_US", "de"}, {"../de", "en_US", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.language + "\" on " + c.systemLocale);
    TestSupport::ScopedSystemLocale system(QString::fromLatin1(c.systemLocale));
    TextCatalogue::useToolkitLanguage(QString::fromLatin1(c.language));
    const QString qtLanguage = QString::fromLatin1(c.qtLanguage);
    EXPECT_EQ(TextCatalogue::toolkitLanguage(), qtLanguage);
    for (const QtText& t : kQtTexts) {
      const QString expected =
          qtLanguage.isEmpty() ? QString::fromLatin1(t.text) : fromQtsCatalogue(qtLanguage, t.context, t.text);
      EXPECT_EQ(shownByQt(t.context, t.text), expected) << t.text;
    }
  }
  EXPECT_EQ(fromQtsCatalogue(QStringLiteral("de"), "QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
}

// The program's own texts name their language at every lookup: Qt's
// catalogue in the application changes none of them.
TEST_F(ToolkitLanguageTest, QtsCatalogueLeavesTheProgramsOwnTextsAlone) {
  TextCatalogue::useToolkitLanguage(QStringLiteral("de"));
  EXPECT_EQ(TextCatalogue::text("MyMessageBox.kCancel", "Cancel", "en"), "Cancel");
  EXPECT_EQ(TextCatalogue::text("MyMessageBox.kCancel", "Cancel", "fr"), "Annuler");
  EXPECT_EQ(TextCatalogue::text("Nowhere.kNothing", "Nothing here", "de"), "Nothing here");
}

// Without Qt's catalogue (not installed, or broken) Qt keeps its English;
// nothing is said, and the next language that has one takes it.
TEST_F(ToolkitLanguageTest, AMissingOrBrokenCatalogueLeavesQtsEnglish) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QFile::copy(qtsCatalogue(QStringLiteral("fr")), folder.filePath(QStringLiteral("qtbase_fr.qm"))));
  TestSupport::writeBytes(folder.filePath(QStringLiteral("qtbase_es.qm")), "not a catalogue");
  // A shorter name Qt's loader would fall back on is not taken either.
  ASSERT_TRUE(QFile::copy(qtsCatalogue(QStringLiteral("de")), folder.filePath(QStringLiteral("qtbase.qm"))));
  TextCatalogue::setToolkitCatalogueFolderForTesting(folder.path());

  TextCatalogue::useToolkitLanguage(QStringLiteral("fr"));
  EXPECT_EQ(shownByQt("QFileDialog", "Look in:"), fromQtsCatalogue(QStringLiteral("fr"), "QFileDialog", "Look in:"));
  for (const char* code : {"de", "es", "nl"}) {
    TextCatalogue::useToolkitLanguage(QString::fromLatin1(code));
    EXPECT_EQ(TextCatalogue::toolkitLanguage(), QString()) << code;
    EXPECT_EQ(shownByQt("QFileDialog", "Look in:"), QStringLiteral("Look in:")) << code;
  }
  TextCatalogue::useToolkitLanguage(QStringLiteral("fr"));
  EXPECT_EQ(TextCatalogue::toolkitLanguage(), QStringLiteral("fr"));
}

}  // namespace
