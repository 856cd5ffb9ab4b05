// Every localised constant of the program has a finished translation in
// every catalogue, and the translators' files hold nothing half done.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <vector>

#include "TestSupport.h"
#include "platform/TextCatalogue.h"

namespace {

const char* const kLanguages[] = {"nl", "de", "fr", "es"};

struct Message {
  QByteArray context, source, name, translation;
  QString translationType;
};

// The messages of a Linguist file. A carriage return in a text is written as
// <byte value="xd"/>.
std::vector<Message> readTs(const QString& path) {
  std::vector<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return messages;
  }
  QXmlStreamReader xml(&file);
  QByteArray context;
  Message current;
  QByteArray* field = nullptr;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("context")) context.clear();
      if (name == QLatin1String("name")) field = &context;
      if (name == QLatin1String("message")) current = Message{context, {}, {}, {}, {}};
      if (name == QLatin1String("source")) field = &current.source;
      if (name == QLatin1String("comment")) field = &current.name;
      if (name == QLatin1String("translation")) {
        current.translationType = xml.attributes().value(QLatin1String("type")).toString();
        field = &current.translation;
      }
      if (name == QLatin1String("byte") && field) {
        const QString value = xml.attributes().value(QLatin1String("value")).toString();
        bool ok = false;
        const int code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toInt(&ok, 16) : value.toInt(&ok);
        if (ok) field->append(char(code));
      }
    } else if (xml.isCharacters() && field) {
      field->append(xml.text().toUtf8());
    } else if (xml.isEndElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("name") || name == QLatin1String("source") || name == QLatin1String("comment") ||
          name == QLatin1String("translation")) {
        field = nullptr;
      }
      if (name == QLatin1String("message")) {
        if (current.context.isEmpty()) current.context = context;
        messages.push_back(current);
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

std::string describe(const Message& m) {
  return (m.context + "." + m.name + " \"" + m.source.left(50) + "\"").toStdString();
}

// The constants as the build's lupdate run lists them from the code.
std::vector<Message> programConstants() {
  return readTs(TestSupport::buildDir() + QStringLiteral("/constants/orvalin_constants.ts"));
}

TEST(TranslationCompleteness, EveryConstantHasAFinishedTranslationInEveryCatalogue) {
  TextCatalogue::reset();
  const std::vector<Message> constants = programConstants();
  // The main window alone has 45; an empty list means the listing broke.
  ASSERT_GT(constants.size(), 90u);
  for (const Message& m : constants) {
    EXPECT_FALSE(m.name.isEmpty()) << describe(m) << ": a constant needs its name as disambiguation";
    const TextCatalogue::LocalText constant{m.context.constData(), m.source.constData(), m.name.constData()};
    for (const char* lang : kLanguages) {
      // A translation may equal the English text ("Code" in Dutch); what
      // counts is that the catalogue has a finished entry for the key.
      EXPECT_FALSE(TextCatalogue::translation(constant, QString::fromLatin1(lang)).isEmpty())
          << "no " << lang << " translation for " << describe(m);
    }
  }
}

TEST(TranslationCompleteness, TranslatorsFilesHoldNoUnfinishedOrVanishedEntries) {
  for (const char* lang : kLanguages) {
    const QString path = QStringLiteral(ORVALIN_SOURCE_DIR "/resources/translations/orvalin_%1.ts").arg(lang);
    const std::vector<Message> messages = readTs(path);
    EXPECT_FALSE(messages.empty()) << path.toStdString();
    for (const Message& m : messages) {
      EXPECT_TRUE(m.translationType.isEmpty())
          << lang << ": entry marked " << m.translationType.toStdString() << ": " << describe(m);
    }
  }
}

std::vector<Message> translatorsFile(const char* lang) {
  return readTs(QStringLiteral(ORVALIN_SOURCE_DIR "/resources/translations/orvalin_%1.ts").arg(lang));
}

// One thing, one name: words a catalogue does not use, because its windows
// name the thing otherwise (the deflection dZ, Young's modulus, the maximum
// stress, the material, the imperial units, the settings, the hinge).
TEST(TranslationWording, EachCatalogueNamesAThingOneWay) {
  const struct {
    const char* lang;
    QStringList unused;
  } glossaries[] = {
      {"nl",
       {"doorbuiging", "vloeigrens", "elasticiteitsmodulus", "Engelse eenheden", "'Bereken'", "Buigscharnier laden"}},
      {"de", {"Werkstoff", "angloamerikanisch", "Streckgrenze"}},
      {"fr", {"déflexion", "flèche", "d'Young", "élast.", "Enregistrer la charnière", "Module E"}},
      {"es", {"ajustes", "elást.", "Guardar configuración", "Módulo E"}},
  };
  for (const auto& glossary : glossaries) {
    for (const Message& m : translatorsFile(glossary.lang)) {
      const QString text = QString::fromUtf8(m.translation);
      for (const QString& word : glossary.unused) {
        EXPECT_FALSE(text.contains(word, Qt::CaseInsensitive))
            << glossary.lang << " " << describe(m) << " says \"" << word.toStdString() << "\"";
      }
    }
  }
}

// Numbers take the decimal comma in Dutch, German, French and Spanish; a
// colon follows its word directly there, except in French, which puts a
// space before a colon, an exclamation and a question mark.
TEST(TranslationWording, NumbersAndPunctuationFollowTheLanguage) {
  const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d"));
  const QRegularExpression spaceBeforeColon(QStringLiteral("\\s:"));
  const QRegularExpression frenchWithoutSpace(QStringLiteral("[^\\s'][:!?](?!//)"));
  for (const char* lang : kLanguages) {
    const bool french = QString::fromLatin1(lang) == QLatin1String("fr");
    for (const Message& m : translatorsFile(lang)) {
      const QString text = QString::fromUtf8(m.translation);
      EXPECT_FALSE(text.contains(decimalPoint)) << lang << " " << describe(m);
      if (french) {
        EXPECT_FALSE(text.contains(frenchWithoutSpace)) << lang << " " << describe(m);
      } else {
        EXPECT_FALSE(text.contains(spaceBeforeColon)) << lang << " " << describe(m);
      }
    }
  }
}

// Texts that break lines with a carriage return are found with it.
TEST(TranslationCompleteness, TextsWithCarriageReturnsAreFound) {
  const TextCatalogue::LocalText invalid{"OrvalinMain", "Only valid if:\r0 < h/D < 0.5", "kInvalidFlexure"};
  EXPECT_EQ(TextCatalogue::text(invalid, QStringLiteral("nl")), QStringLiteral("Alleen geldig als:\r0 < h/D < 0,5"));
  const TextCatalogue::LocalText withLineFeed{"OrvalinMain", "Only valid if:\n0 < h/D < 0.5", "kInvalidFlexure"};
  EXPECT_TRUE(TextCatalogue::translation(withLineFeed, QStringLiteral("nl")).isEmpty());
}

}  // namespace
