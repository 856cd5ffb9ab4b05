#pragma once

#include <QList>
#include <QString>

class QTextDocument;

// A stretch of a text, counted in UTF-16 units from its start.
struct TextRange {
  qsizetype start = 0;
  qsizetype length = 0;
  bool operator==(const TextRange&) const = default;
};

// Plain text with the stretches that are bold: all a document of the design
// report carries besides its one font and size.
struct StyledText {
  QString text;  // paragraphs end with '\n'; U+2028 is a line break inside one
  QList<TextRange> bold;

  // Whether the character at that position lies in a bold stretch.
  bool isBold(qsizetype position) const;

  // The text with every unpaired UTF-16 surrogate (pasted text can hold
  // one) replaced by U+FFFD: UTF-8 and XML cannot hold it, and no reader
  // can show it. The length stays, so the bold stretches still fit.
  static QString WithoutLoneSurrogates(const QString& text);

  // Whether a surrogate pair starts at `position` of `text`: the writers
  // take such a pair as one character, with the weight of its first unit,
  // so a bold stretch never ends inside it.
  static bool PairStartsAt(const QString& text, qsizetype position);

  // The text and the bold stretches of a document as they are now. Embedded
  // objects (pictures pasted in) are left out; each paragraph but the last
  // ends with '\n'.
  static StyledText FromDocument(const QTextDocument& document);
};
