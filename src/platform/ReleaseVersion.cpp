/*
 * Turns a release file's body into three numbers, giving nothing for a body that is too long, does
 * not split into three dot-separated parts, or holds a non-digit.
 */
#include "platform/ReleaseVersion.h"

#include <QList>

namespace ReleaseVersion {

std::optional<Numbers> Parse(const QByteArray& body) {
  if (body.size() > kMaxBodyBytes) return std::nullopt;
  const QList<QByteArray> parts = body.trimmed().split('.');
  if (parts.size() != 3) return std::nullopt;
  Numbers numbers{};
  for (int i = 0; i < 3; ++i) {
    const QByteArray& part = parts[i];
    // Nine digits at most keep each value below 10^9, so the loop cannot overflow quint32.
    if (part.isEmpty() || part.size() > 9) return std::nullopt;
    quint32 value = 0;
    for (const char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + static_cast<quint32>(c - '0');
    }
    numbers[static_cast<size_t>(i)] = value;
  }
  return numbers;
}

}  // namespace ReleaseVersion
