#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
