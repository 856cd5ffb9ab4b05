// StyledText::FromDocument reads a Qt text document, which lives in the
// widget layer; the rest of StyledText is in platform/StyledText.cpp.
#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>

#include "platform/StyledText.h"

StyledText StyledText::FromDocument(const QTextDocument& document) {
  StyledText styled;
  // A bold stretch that runs on across fragments (or a paragraph end) stays
  // one range.
  auto addBold = [&styled](qsizetype start, qsizetype length) {
    if (length <= 0) return;
    if (!styled.bold.isEmpty()) {
      TextRange& last = styled.bold.last();
      if (last.start + last.length == start) {
        last.length += length;
        return;
      }
    }
    styled.bold.append({start, length});
  };
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin()) styled.text += QLatin1Char('\n');
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      QString piece = fragment.text();
      piece.remove(QChar::ObjectReplacementCharacter);
      const qsizetype start = styled.text.size();
      styled.text += piece;
      if (fragment.charFormat().fontWeight() >= QFont::DemiBold) addBold(start, piece.size());
    }
  }
  return styled;
}
