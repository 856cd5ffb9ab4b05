#include "platform/OdtWriter.h"

#include <QBuffer>
#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <stdexcept>

namespace OdtWriter {

QByteArray Write(const StyledText& styled, const QString& fontName, int pointSize) {
  QTextDocument document;
  QFont font(fontName);
  font.setPointSize(pointSize);
  document.setDefaultFont(font);

  QTextCharFormat plain;
  plain.setFontFamilies({fontName});
  plain.setFontPointSize(pointSize);
  plain.setFontWeight(QFont::Normal);
  QTextCharFormat bold = plain;
  bold.setFontWeight(QFont::Bold);

  QTextCursor cursor(&document);
  cursor.setCharFormat(plain);
  const QString& text = styled.text;
  qsizetype runStart = 0;
  // Inserted run by run of equal weight; insertText turns '\n' into a new
  // paragraph and keeps TABs and U+2028.
  for (qsizetype i = 1; i <= text.size(); ++i) {
    if (i < text.size() && styled.isBold(i) == styled.isBold(runStart)) continue;
    cursor.insertText(text.mid(runStart, i - runStart), styled.isBold(runStart) ? bold : plain);
    runStart = i;
  }

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QTextDocumentWriter writer(&buffer, QByteArrayLiteral("odf"));
  if (!writer.write(&document)) throw std::runtime_error("the OpenDocument text could not be made");
  return bytes;
}

}  // namespace OdtWriter
