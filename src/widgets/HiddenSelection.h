#pragma once

class QTextEdit;

// A text area whose selection is hidden while the area has no focus: the
// selection stays, and shows again as soon as the focus comes back. Without
// the focus the selected text is drawn like the rest, on the area's own
// background, so a document being read is not striped by a selection made
// earlier. Follows later changes of the area's colours (dark mode).
namespace HiddenSelection {

void HideWithoutFocus(QTextEdit* area);

}  // namespace HiddenSelection
