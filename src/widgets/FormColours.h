#pragma once

#include <QColor>

// The colours of the windows, their value fields, labels and text areas,
// each once.
namespace FormColours {

inline const QColor kInputBackground{0xFF, 0xFF, 0xFF};
inline const QColor kResultBackground{0xFF, 0xFF, 0xE1};   // also results that are valid
inline const QColor kInvalidBackground{0xFF, 0xCC, 0xCC};  // results outside the formulas' range
inline const QColor kBlack{0x00, 0x00, 0x00};              // texts, and a value within its limit
inline const QColor kNearBlack{0x01, 0x01, 0x01};          // result texts and some unit labels
inline const QColor kWarningRed{0xFF, 0x00, 0x00};         // a value beyond its design limit
inline const QColor kCalculateBackground{0xFF, 0xB2, 0x7D};

// Windows as designed and in dark mode.
inline const QColor kWindowBackground{160, 190, 240};
inline const QColor kDarkWindowBackground{32, 95, 200};

// The text areas of the document and quick-help windows.
inline const QColor kTextAreaBackground{240, 240, 240};
inline const QColor kDarkTextAreaBackground{5, 5, 5};
inline const QColor kDarkTextAreaText{240, 240, 240};

}  // namespace FormColours
