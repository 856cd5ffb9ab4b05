#include "platform/OdtWriter.h"

#include <QList>
#include <QXmlStreamWriter>
#include <array>
#include <string>

namespace {

const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kSvg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
const QByteArray kMimeType = QByteArrayLiteral("application/vnd.oasis.opendocument.text");

// ---- the zip container ----

quint32 crc32(const QByteArray& data) {
  static const std::array<quint32, 256> table = [] {
    std::array<quint32, 256> t{};
    for (quint32 n = 0; n < 256; ++n) {
      quint32 c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  quint32 crc = 0xFFFFFFFFu;
  for (const char byte : data) crc = table[(crc ^ static_cast<quint8>(byte)) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void put16(QByteArray& out, quint32 value) {
  out += char(value & 0xFF);
  out += char((value >> 8) & 0xFF);
}

void put32(QByteArray& out, quint32 value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

struct Entry {
  QByteArray name;
  QByteArray data;
};

// A zip archive of stored (uncompressed) entries, in the given order.
// Sizes and offsets are 32-bit fields and the entry count a 16-bit one; an
// archive beyond them cannot be written in this form.
QByteArray storedZip(const QList<Entry>& entries) {
  constexpr qint64 kLimit = 0xFFFFFFFF;
  qint64 total = 22;  // the end record
  for (const Entry& entry : entries) total += 30 + 46 + 2 * entry.name.size() + entry.data.size();
  if (total > kLimit || entries.size() > 0xFFFF) {
    throw OdtWriter::WriteError("the document is too large for an OpenDocument package");
  }
  constexpr quint32 kVersion = 20;
  constexpr quint32 kTime = 0;             // 00:00:00
  constexpr quint32 kDate = (1 << 5) | 1;  // 1980-01-01: the package carries no date of its own
  QByteArray out;
  QByteArray directory;
  for (const Entry& entry : entries) {
    const quint32 offset = static_cast<quint32>(out.size());
    const quint32 crc = crc32(entry.data);
    const quint32 size = static_cast<quint32>(entry.data.size());
    put32(out, 0x04034b50);
    put16(out, kVersion);
    put16(out, 0);  // flags
    put16(out, 0);  // stored
    put16(out, kTime);
    put16(out, kDate);
    put32(out, crc);
    put32(out, size);
    put32(out, size);
    put16(out, static_cast<quint32>(entry.name.size()));
    put16(out, 0);  // no extra field
    out += entry.name;
    out += entry.data;

    put32(directory, 0x02014b50);
    put16(directory, kVersion);
    put16(directory, kVersion);
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, kTime);
    put16(directory, kDate);
    put32(directory, crc);
    put32(directory, size);
    put32(directory, size);
    put16(directory, static_cast<quint32>(entry.name.size()));
    put16(directory, 0);  // extra
    put16(directory, 0);  // comment
    put16(directory, 0);  // disk
    put16(directory, 0);  // internal attributes
    put32(directory, 0);  // external attributes
    put32(directory, offset);
    directory += entry.name;
  }
  const quint32 directoryOffset = static_cast<quint32>(out.size());
  out += directory;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<quint32>(entries.size()));
  put16(out, static_cast<quint32>(entries.size()));
  put32(out, static_cast<quint32>(directory.size()));
  put32(out, directoryOffset);
  put16(out, 0);
  return out;
}

// The text the writer produced, whole: a writer that met something it
// could not write leaves out the rest, and such a part is never used.
QByteArray finished(const QXmlStreamWriter& w, const QByteArray& xml, const char* part) {
  if (w.hasError()) throw OdtWriter::WriteError(std::string(part) + " could not be written");
  return xml;
}

QByteArray manifestXml() {
  QByteArray xml;
  QXmlStreamWriter w(&xml);
  const QString ns = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
  w.writeStartDocument();
  w.writeNamespace(ns, QStringLiteral("manifest"));
  w.writeStartElement(ns, QStringLiteral("manifest"));
  w.writeAttribute(ns, QStringLiteral("version"), QStringLiteral("1.2"));
  w.writeEmptyElement(ns, QStringLiteral("file-entry"));
  w.writeAttribute(ns, QStringLiteral("full-path"), QStringLiteral("/"));
  w.writeAttribute(ns, QStringLiteral("version"), QStringLiteral("1.2"));
  w.writeAttribute(ns, QStringLiteral("media-type"), QString::fromLatin1(kMimeType));
  w.writeEmptyElement(ns, QStringLiteral("file-entry"));
  w.writeAttribute(ns, QStringLiteral("full-path"), QStringLiteral("content.xml"));
  w.writeAttribute(ns, QStringLiteral("media-type"), QStringLiteral("text/xml"));
  w.writeEndElement();
  w.writeEndDocument();
  return finished(w, xml, "META-INF/manifest.xml");
}

// ---- the text ----

void writeSpaces(QXmlStreamWriter& w, int count) {
  w.writeEmptyElement(kText, QStringLiteral("s"));
  if (count > 1) w.writeAttribute(kText, QStringLiteral("c"), QString::number(count));
}

// Whether the character is left out: XML cannot hold the control
// characters other than the tab (the line ends never reach a paragraph; a
// lone carriage return is one of these) nor U+FFFE and U+FFFF.
bool leftOut(QChar c) {
  return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF;
}

// One paragraph: runs of equal weight, bold ones in a bold span. A blank
// stays a plain blank only between two ordinary characters; the others (at
// either end, beside a tab or line break, the rest of a run) are written as
// <text:s/>, which readers never collapse. Characters that are left out do
// not count: a blank is judged by the characters written beside it, and
// blanks on either side of a left-out character are one run.
void writeParagraph(QXmlStreamWriter& w, const StyledText& styled, qsizetype start, qsizetype end) {
  w.writeStartElement(kText, QStringLiteral("p"));
  w.writeAttribute(kText, QStringLiteral("style-name"), QStringLiteral("P1"));
  const QString& text = styled.text;
  bool inBold = false;
  QString pending;  // plain characters not yet written
  const auto flush = [&] {
    if (!pending.isEmpty()) w.writeCharacters(pending);
    pending.clear();
  };
  // The written characters nearest before `at` and from `at` on; a null
  // character at the paragraph's ends.
  const auto writtenBefore = [&](qsizetype at) {
    while (at > start && leftOut(text.at(at - 1))) --at;
    return at > start ? text.at(at - 1) : QChar();
  };
  const auto writtenFrom = [&](qsizetype at) {
    while (at < end && leftOut(text.at(at))) ++at;
    return at < end ? text.at(at) : QChar();
  };
  const auto ordinary = [](QChar c) {
    return !c.isNull() && c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QChar::LineSeparator;
  };
  for (qsizetype i = start; i < end;) {
    const QChar c = text.at(i);
    if (leftOut(c)) {
      ++i;
      continue;
    }
    const bool bold = styled.isBold(i);
    if (bold != inBold) {
      flush();
      if (inBold) w.writeEndElement();
      if (bold) {
        w.writeStartElement(kText, QStringLiteral("span"));
        w.writeAttribute(kText, QStringLiteral("style-name"), QStringLiteral("T1"));
      }
      inBold = bold;
    }
    if (c == QLatin1Char(' ')) {
      int count = 0;
      qsizetype runEnd = i;
      for (qsizetype at = i; at < end; ++at) {
        if (leftOut(text.at(at))) continue;
        if (text.at(at) != QLatin1Char(' ') || styled.isBold(at) != bold) break;
        ++count;
        runEnd = at + 1;
      }
      const bool between = ordinary(writtenBefore(i)) && ordinary(writtenFrom(runEnd));
      if (between) {
        pending += QLatin1Char(' ');
        if (count > 1) {
          flush();
          writeSpaces(w, count - 1);
        }
      } else {
        flush();
        writeSpaces(w, count);
      }
      i = runEnd;
      continue;
    }
    if (c == QLatin1Char('\t')) {
      flush();
      w.writeEmptyElement(kText, QStringLiteral("tab"));
    } else if (c == QChar::LineSeparator) {
      flush();
      w.writeEmptyElement(kText, QStringLiteral("line-break"));
    } else if (StyledText::PairStartsAt(text, i)) {
      // Both units together, with the weight of the first: a span never
      // ends inside a pair.
      pending += c;
      pending += text.at(++i);
    } else {
      pending += c;
    }
    ++i;
  }
  flush();
  if (inBold) w.writeEndElement();
  w.writeEndElement();
}

}  // namespace

namespace OdtWriter {

QByteArray ContentXml(const StyledText& original, const QString& originalFontName, int pointSize) {
  const StyledText styled{StyledText::WithoutLoneSurrogates(original.text), original.bold};
  const QString fontName = StyledText::WithoutLoneSurrogates(originalFontName);
  QByteArray xml;
  QXmlStreamWriter w(&xml);
  const QString size = QString::number(pointSize) + QStringLiteral("pt");
  w.writeStartDocument();
  w.writeNamespace(kOffice, QStringLiteral("office"));
  w.writeNamespace(kStyle, QStringLiteral("style"));
  w.writeNamespace(kText, QStringLiteral("text"));
  w.writeNamespace(kFo, QStringLiteral("fo"));
  w.writeNamespace(kSvg, QStringLiteral("svg"));
  w.writeStartElement(kOffice, QStringLiteral("document-content"));
  w.writeAttribute(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));

  w.writeStartElement(kOffice, QStringLiteral("font-face-decls"));
  w.writeEmptyElement(kStyle, QStringLiteral("font-face"));
  w.writeAttribute(kStyle, QStringLiteral("name"), fontName);
  w.writeAttribute(kSvg, QStringLiteral("font-family"), fontName);
  w.writeEndElement();

  w.writeStartElement(kOffice, QStringLiteral("automatic-styles"));
  w.writeStartElement(kStyle, QStringLiteral("style"));
  w.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("P1"));
  w.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("paragraph"));
  w.writeEmptyElement(kStyle, QStringLiteral("text-properties"));
  w.writeAttribute(kStyle, QStringLiteral("font-name"), fontName);
  w.writeAttribute(kFo, QStringLiteral("font-size"), size);
  w.writeAttribute(kFo, QStringLiteral("font-weight"), QStringLiteral("normal"));
  w.writeEndElement();
  w.writeStartElement(kStyle, QStringLiteral("style"));
  w.writeAttribute(kStyle, QStringLiteral("name"), QStringLiteral("T1"));
  w.writeAttribute(kStyle, QStringLiteral("family"), QStringLiteral("text"));
  w.writeEmptyElement(kStyle, QStringLiteral("text-properties"));
  w.writeAttribute(kFo, QStringLiteral("font-weight"), QStringLiteral("bold"));
  w.writeEndElement();
  w.writeEndElement();

  w.writeStartElement(kOffice, QStringLiteral("body"));
  w.writeStartElement(kOffice, QStringLiteral("text"));
  const QString& text = styled.text;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    if (!end && text.at(i) != QLatin1Char('\n') && text.at(i) != QChar::ParagraphSeparator) continue;
    qsizetype paragraphEnd = i;
    if (paragraphEnd > start && text.at(paragraphEnd - 1) == QLatin1Char('\r')) --paragraphEnd;
    writeParagraph(w, styled, start, paragraphEnd);
    start = i + 1;
  }
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  return finished(w, xml, "content.xml");
}

QByteArray Write(const StyledText& styled, const QString& fontName, int pointSize) {
  // The mimetype comes first and uncompressed, so that a reader can tell the
  // package's kind from its first bytes.
  return storedZip({{QByteArrayLiteral("mimetype"), kMimeType},
                    {QByteArrayLiteral("META-INF/manifest.xml"), manifestXml()},
                    {QByteArrayLiteral("content.xml"), ContentXml(styled, fontName, pointSize)}});
}

}  // namespace OdtWriter
