#include <gtest/gtest.h>

#include "TestSupport.h"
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

INSTANTIATE_TEST_SUITE_P(Languages, TextCatalogueTest,
                         testing::Values(CatalogueCase{"nl", "en_US", "Annuleren"},
                                         CatalogueCase{"de", "en_US", "Abbrechen"},
                                         CatalogueCase{"fr", "en_US", "Annuler"},
                                         CatalogueCase{"es", "en_US", "Cancelar"},
                                         CatalogueCase{"en", "nl_NL", "Cancel"},
                                         CatalogueCase{"it", "en_US", "Cancel"},
                                         CatalogueCase{"", "nl_NL", "Annuleren"},
                                         CatalogueCase{"", "de_DE", "Abbrechen"},
                                         CatalogueCase{"", "en_GB", "Cancel"},
                                         CatalogueCase{"", "it_IT", "Cancel"}));

TEST(TextCatalogue, KeyMissingFromCatalogueGivesEnglish) {
  EXPECT_EQ(TextCatalogue::text("Nowhere.kNothing", "Nothing here", "nl"), "Nothing here");
  EXPECT_EQ(TextCatalogue::text("MyMessageBox.kCancel", "Different English", "nl"), "Different English");
  EXPECT_EQ(TextCatalogue::text("NoDot", "Plain", "de"), "Plain");
}

}  // namespace
