#pragma once

#include <QByteArray>
#include <array>
#include <optional>

// The version text of the published release, as the maker's release file
// holds it: three dot-separated numbers such as "2.2.0".
namespace ReleaseVersion {

using Numbers = std::array<quint32, 3>;

// The most a release file may hold; a longer body is not a version text.
constexpr qsizetype kMaxBodyBytes = 64;

// The numbers of a release file's body: at most kMaxBodyBytes bytes, blanks
// and line ends around it ignored, then exactly three dot-separated numbers
// of decimal digits (at most nine each). Anything else gives nothing.
std::optional<Numbers> Parse(const QByteArray& body);

// Whether `published` is a later release than `running`, number by number.
inline bool IsNewer(const Numbers& published, const Numbers& running) { return published > running; }

}  // namespace ReleaseVersion
