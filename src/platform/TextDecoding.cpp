#include "platform/TextDecoding.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <iterator>
#include <optional>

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

// What the lines of a file read one by one were read as.
struct LineEncodings {
  bool utf8BeyondAscii = false;  // a line of valid UTF-8 with a byte above 0x7F
  bool windows1252 = false;      // a line that is no UTF-8
};

// Decoders that take a U+FEFF at the start of what they decode as the
// text it is: only the file's own first mark, taken off before, is a
// byte-order mark. One that stands at a line start (a second mark, or the
// start of a name) is part of the text and stays in it on a write-back.
constexpr QStringConverter::Flags kKeepEveryFeff = QStringConverter::Flag::Stateless |
                                                   QStringConverter::Flag::ConvertInitialBom;

QString decodeLine(QByteArrayView line, LineEncodings& seen) {
  QStringDecoder utf8(QStringDecoder::Utf8, kKeepEveryFeff);
  QString text = utf8.decode(line);
  if (utf8.hasError()) {
    seen.windows1252 = true;
    return fromWindows1252(line);
  }
  if (!seen.utf8BeyondAscii) {
    seen.utf8BeyondAscii = std::any_of(line.begin(), line.end(), [](char b) { return (b & 0x80) != 0; });
  }
  return text;
}

// Where the line that starts at `start` ends, its line end included: at a
// line feed, a carriage return or both (CRLF), or at the end of the bytes.
qsizetype pastLineEnd(QByteArrayView bytes, qsizetype start) {
  const qsizetype n = bytes.size();
  qsizetype end = start;
  while (end < n && bytes[end] != '\n' && bytes[end] != '\r') ++end;
  if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n') ++end;
  return end < n ? end + 1 : end;
}

// Each line ends at a line feed or a carriage return, so a list with
// CRLF, LF, CR alone or a mix of them is judged line by line alike. Neither
// byte occurs inside a UTF-8 sequence, so splitting the bytes at them before
// decoding cuts no character in two.
QString decodeLineByLine(QByteArrayView bytes, LineEncodings& seen) {
  // Bytes that are UTF-8 throughout (most lists) read whole as they read
  // line by line: a line ends at an ASCII byte, where no UTF-8 sequence is
  // open, so each line decodes alone as it does within the whole, and no
  // line has an error the whole has not. One pass then reads them all.
  {
    QStringDecoder utf8(QStringDecoder::Utf8, kKeepEveryFeff);
    QString whole = utf8.decode(bytes);
    if (!utf8.hasError()) {
      // Every byte above 0x7F belongs to a sequence of two or more bytes
      // that gives fewer UTF-16 units than it has bytes.
      if (whole.size() != bytes.size()) seen.utf8BeyondAscii = true;
      return whole;
    }
  }
  QString text;
  text.reserve(bytes.size());
  for (qsizetype start = 0; start < bytes.size();) {
    const qsizetype end = pastLineEnd(bytes, start);
    text += decodeLine(bytes.sliced(start, end - start), seen);
    start = end;
  }
  return text;
}

// A file read line by line is Windows-1252 only when it is so wholly: a
// UTF-8 letter in one line and a Windows-1252 one in another can only both
// be kept in UTF-8.
Encoding encodingOf(const LineEncodings& seen) {
  return seen.windows1252 && !seen.utf8BeyondAscii ? Encoding::Windows1252 : Encoding::Utf8;
}

// The Windows-1252 bytes of a text, or none when a character has no byte.
std::optional<QByteArray> toWindows1252(const QString& text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* out = bytes.data();
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      *out++ = char(u);
      continue;
    }
    const char16_t* found = std::find(std::begin(kWindows1252High), std::end(kWindows1252High), u);
    if (found == std::end(kWindows1252High)) return std::nullopt;
    *out++ = char(0x80 + (found - std::begin(kWindows1252High)));
  }
  return bytes;
}

// The text of bytes that are UTF-16 after a byte-order mark, read whole;
// none when they do not start with that mark or are no valid UTF-16 after
// it (then they are read line by line as bytes).
std::optional<QString> wholeUtf16(QByteArrayView view, Encoding* encoding) {
  const bool utf16le = view.startsWith("\xFF\xFE");
  const bool utf16be = view.startsWith("\xFE\xFF");
  if (!utf16le && !utf16be) return std::nullopt;
  QStringDecoder utf16(utf16le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, kKeepEveryFeff);
  const QByteArrayView body = view.sliced(2);
  QString text = utf16.decode(body);
  // Qt's decoder lets an odd byte at the end and a lone surrogate pass;
  // both make the text one that UTF-8 cannot hold, so they count too.
  if (utf16.hasError() || body.size() % 2 != 0 || !text.isValidUtf16()) return std::nullopt;
  if (encoding) *encoding = utf16le ? Encoding::Utf16LE : Encoding::Utf16BE;
  return text;
}

// The bytes read line by line: the file's own UTF-8 mark is no line's.
QByteArrayView linesOf(QByteArrayView view) { return view.startsWith("\xEF\xBB\xBF") ? view.sliced(3) : view; }

}  // namespace

QString decodeFile(const QByteArray& bytes, Encoding* encoding) {
  const QByteArrayView view(bytes);
  if (std::optional<QString> text = wholeUtf16(view, encoding)) return *std::move(text);
  LineEncodings seen;
  const QByteArrayView lines = linesOf(view);
  QString text = decodeLineByLine(lines, seen);
  if (encoding) *encoding = lines.size() != view.size() ? Encoding::Utf8WithMark : encodingOf(seen);
  return text;
}

QHash<int, QByteArray> lineBytes(const QByteArray& bytes, const QList<int>& lineNumbers) {
  QHash<int, QByteArray> found;
  const QByteArrayView view(bytes);
  if (wholeUtf16(view, nullptr)) return found;
  const QByteArrayView lines = linesOf(view);
  auto wanted = lineNumbers.cbegin();
  qsizetype start = 0;
  for (int number = 1; wanted != lineNumbers.cend(); ++number) {
    const qsizetype next = pastLineEnd(lines, start);
    qsizetype content = next;
    while (content > start && (lines[content - 1] == '\n' || lines[content - 1] == '\r')) --content;
    while (wanted != lineNumbers.cend() && *wanted <= number) {
      if (*wanted == number) found.insert(number, lines.sliced(start, content - start).toByteArray());
      ++wanted;
    }
    // A line without a line end is the last; after a line end another line
    // starts, empty or not, as the text read counts them.
    if (content == next) break;
    start = next;
  }
  return found;
}

std::optional<QByteArray> encodeFile(const QString& text, Encoding encoding, Encoding* used) {
  // The asked encoding first, then UTF-8, then UTF-8 with its mark: a text
  // that starts with a U+FEFF of its own (a second mark the file had) would
  // read back without it from plain UTF-8, whose first three bytes would
  // then be taken for the file's mark. Read line by line, a Windows-1252
  // line may also happen to be valid UTF-8 and read as other letters. Each
  // form is read back, and the first that gives the same text is written.
  for (const Encoding form : {encoding, Encoding::Utf8, Encoding::Utf8WithMark}) {
    std::optional<QByteArray> bytes;
    switch (form) {
      case Encoding::Utf8: {
        QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        bytes = QByteArray(utf8.encode(text));
        // A text the encoder finds valid (no unpaired surrogate) has UTF-8
        // that reads back whole as itself, and as UTF-8: it holds no byte
        // 0xFE or 0xFF that could start a UTF-16 mark, and only a text that
        // starts with U+FEFF starts with the bytes of the UTF-8 mark. Such a
        // text needs no second reading (a list of thousands is written at
        // every Apply).
        if (!utf8.hasError() && !text.startsWith(QChar(0xFEFF))) {
          if (used) *used = form;
          return bytes;
        }
        break;
      }
      case Encoding::Utf8WithMark:
        bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
      case Encoding::Windows1252:
        bytes = toWindows1252(text);
        break;
      case Encoding::Utf16LE:
      case Encoding::Utf16BE: {
        const bool little = form == Encoding::Utf16LE;
        QStringEncoder utf16(little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                             QStringEncoder::Flag::Stateless);
        bytes = QByteArray(little ? "\xFF\xFE" : "\xFE\xFF") + QByteArray(utf16.encode(text));
        break;
      }
    }
    Encoding readAs = Encoding::Utf8;
    if (bytes && decodeFile(*bytes, &readAs) == text && readAs == form) {
      if (used) *used = form;
      return bytes;
    }
  }
  return std::nullopt;
}

}  // namespace TextDecoding
