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

  // The text and the bold stretches of a document as they are now. Embedded
  // objects (pictures pasted in) are left out; each paragraph but the last
  // ends with '\n'.
  static StyledText FromDocument(const QTextDocument& document);
};
