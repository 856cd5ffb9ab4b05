#include "platform/RtfWriter.h"

namespace {

void appendUnicode(QByteArray& out, char16_t unit) {
  // RTF reads the number as a signed 16-bit value.
  const int value = unit > 32767 ? int(unit) - 65536 : int(unit);
  out += "\\u";
  out += QByteArray::number(value);
  out += '?';
}

// A character of plain text (no line ends or tabs), escaped.
void appendPlain(QByteArray& out, QChar c) {
  const char16_t unit = c.unicode();
  if (unit == u'\\' || unit == u'{' || unit == u'}') {
    out += '\\';
    out += char(unit);
  } else if (unit < 0x20 || unit == 0x7F) {
    // No other control character has a meaning in a document.
  } else if (unit < 0x80) {
    out += char(unit);
  } else {
    appendUnicode(out, unit);
  }
}

}  // namespace

namespace RtfWriter {

QByteArray Write(const StyledText& styled, const QString& fontName, int pointSize) {
  QByteArray out;
  out.reserve(styled.text.size() * 2 + 256);
  out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 ";
  for (const QChar c : StyledText::WithoutLoneSurrogates(fontName)) {
    // A semicolon would end the font's name early.
    if (c != QLatin1Char(';')) appendPlain(out, c);
  }
  out += ";}}\n\\viewkind4\\pard\\plain\\f0\\fs";
  out += QByteArray::number(pointSize * 2);
  out += ' ';

  const QString text = StyledText::WithoutLoneSurrogates(styled.text);
  bool bold = false;
  bool literalBlankBefore = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    const bool wanted = styled.isBold(i);
    if (wanted != bold) {
      out += wanted ? "\\b " : "\\b0 ";
      bold = wanted;
    }
    switch (c.unicode()) {
      case u'\t':
        out += "\\tab ";
        break;
      case u'\r':
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) break;  // CR LF is one line end
        [[fallthrough]];
      case u'\n':
      case QChar::ParagraphSeparator:
        out += "\\par\n";
        break;
      case QChar::LineSeparator:
        out += "\\line ";
        break;
      case u' ':
        // A word processor may read two literal blanks in a row as spacing of
        // its own (LibreOffice makes a narrow space of one). In a run of
        // blanks every second one is therefore written as a character code.
        if (literalBlankBefore) {
          appendUnicode(out, u' ');
          literalBlankBefore = false;
        } else {
          out += ' ';
          literalBlankBefore = true;
        }
        continue;
      default:
        appendPlain(out, c);
        // Both units of a pair in the same run: a reader joins them only
        // when nothing stands between their two codes.
        if (StyledText::PairStartsAt(text, i)) appendPlain(out, text.at(++i));
    }
    literalBlankBefore = false;
  }
  out += "}\n";
  return out;
}

}  // namespace RtfWriter
