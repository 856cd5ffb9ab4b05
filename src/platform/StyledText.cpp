#include "platform/StyledText.h"

bool StyledText::isBold(qsizetype position) const {
  for (const TextRange& range : bold) {
    if (position >= range.start && position < range.start + range.length) return true;
  }
  return false;
}
