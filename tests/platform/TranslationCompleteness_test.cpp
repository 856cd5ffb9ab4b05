// Every localised constant of the program has a finished translation in
// every catalogue, and the translators' files hold nothing half done.

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <vector>

#include "TestSupport.h"
#include "platform/TextCatalogue.h"

namespace {

const char* const kLanguages[] = {"nl", "de", "fr", "es"};

struct Message {
  QByteArray context, source, name;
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
      if (name == QLatin1String("message")) current = Message{context, {}, {}, {}};
      if (name == QLatin1String("source")) field = &current.source;
      if (name == QLatin1String("comment")) field = &current.name;
      if (name == QLatin1String("translation")) {
        current.translationType = xml.attributes().value(QLatin1String("type")).toString();
        field = nullptr;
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
      if (name == QLatin1String("name") || name == QLatin1String("source") || name == QLatin1String("comment")) {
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

// Texts that break lines with a carriage return are found with it.
TEST(TranslationCompleteness, TextsWithCarriageReturnsAreFound) {
  const TextCatalogue::LocalText invalid{"OrvalinMain", "Only valid if:\r0 < h/D < 0.5", "kInvalidFlexure"};
  EXPECT_EQ(TextCatalogue::text(invalid, QStringLiteral("nl")), QStringLiteral("Geldig als:\r0 < h/D < 0.5"));
  const TextCatalogue::LocalText withLineFeed{"OrvalinMain", "Only valid if:\n0 < h/D < 0.5", "kInvalidFlexure"};
  EXPECT_TRUE(TextCatalogue::translation(withLineFeed, QStringLiteral("nl")).isEmpty());
}

}  // namespace
