#include "platform/TextDecoding.h"

#include <QStringDecoder>

namespace TextDecoding {

namespace {

QString decodeLine(QByteArrayView line) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(line);
  if (utf8.hasError()) text = QString::fromLatin1(line);
  return text;
}

// A line feed byte never occurs inside a UTF-8 sequence, so splitting the
// bytes at it before decoding cuts no character in two.
QString decodeLineByLine(QByteArrayView bytes) {
  QString text;
  text.reserve(bytes.size());
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    end = end < 0 ? bytes.size() : end + 1;
    text += decodeLine(bytes.sliced(start, end - start));
    start = end;
  }
  return text;
}

}  // namespace

QString decodeFile(const QByteArray& bytes) {
  const QByteArrayView view(bytes);
  const bool utf16le = view.startsWith("\xFF\xFE");
  const bool utf16be = view.startsWith("\xFE\xFF");
  if (utf16le || utf16be) {
    QStringDecoder utf16(utf16le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
    const QByteArrayView body = view.sliced(2);
    QString text = utf16.decode(body);
    // Qt's decoder lets an odd byte at the end and a lone surrogate pass;
    // both make the text one that UTF-8 cannot hold, so they count too.
    if (!utf16.hasError() && body.size() % 2 == 0 && text.isValidUtf16()) return text;
    return decodeLineByLine(view);
  }
  if (view.startsWith("\xEF\xBB\xBF")) return decodeLineByLine(view.sliced(3));
  return decodeLineByLine(view);
}

}  // namespace TextDecoding
