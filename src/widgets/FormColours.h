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
// A value beyond its design limit. Pure red reads at 4:1 on the white
// fields; this red reads at 5.9:1.
inline const QColor kWarningRed{0xCC, 0x00, 0x00};
// The validity warning: dark red, which reads on the light window (and on
// the groups' slightly darker fill) and on the light-red plate the warning
// gets in dark mode, where no red reads on the window itself.
inline const QColor kValidityWarningText{0x8B, 0x00, 0x00};
inline const QColor kValidityWarningPlate = kInvalidBackground;

// The Calculate button's face in both modes; its caption while disabled is a
// grey that still reads on the face.
inline const QColor kCalculateBackground{0xFF, 0xB2, 0x7D};
inline const QColor kCalculateDisabledText{0x4D, 0x4D, 0x4D};

// Windows as designed and in dark mode.
inline const QColor kWindowBackground{160, 190, 240};
inline const QColor kDarkWindowBackground{32, 95, 200};

// The text areas of the document and quick-help windows.
inline const QColor kTextAreaBackground{240, 240, 240};
inline const QColor kDarkTextAreaBackground{5, 5, 5};
inline const QColor kDarkTextAreaText{240, 240, 240};

}  // namespace FormColours
