#include "platform/TextDecoding.h"

#include <QStringDecoder>

namespace TextDecoding {

namespace {

// Windows-1252 for the bytes 0x80 to 0x9F, where it differs from Latin-1.
// The five bytes it leaves undefined keep the control character of their
// own number, which no reader of a list or document takes as text.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

QString fromWindows1252(QByteArrayView line) {
  QString text(line.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char byte : line) {
    const auto b = static_cast<unsigned char>(byte);
    *out++ = QChar(b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : char16_t(b));
  }
  return text;
}

QString decodeLine(QByteArrayView line) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(line);
  if (utf8.hasError()) text = fromWindows1252(line);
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
