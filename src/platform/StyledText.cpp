/*
 * Answers position questions about a styled text: whether a position is bold, and whether a
 * surrogate pair starts there, which lets unpaired surrogates be replaced in place.
 */
#include "platform/StyledText.h"

bool StyledText::isBold(qsizetype position) const {
  for (const TextRange& range : bold) {
    if (position >= range.start && position < range.start + range.length) return true;
  }
  return false;
}

bool StyledText::PairStartsAt(const QString& text, qsizetype position) {
  return position + 1 < text.size() && text.at(position).isHighSurrogate() && text.at(position + 1).isLowSurrogate();
}

QString StyledText::WithoutLoneSurrogates(const QString& text) {
  QString clean = text;
  for (qsizetype i = 0; i < clean.size(); ++i) {
    if (PairStartsAt(clean, i)) {
      // Step over the low half so a valid pair is kept as it is.
      ++i;
    } else if (clean.at(i).isSurrogate()) {
      clean[i] = QChar::ReplacementCharacter;
    }
  }
  return clean;
}
