// The material editor's localised constants. The English texts are the
// program's own; the other four languages live in the catalogues (table
// resources/translations/tables/editor.tsv).

#include "editor/EditMaterial.h"
#include "platform/TextCatalogue.h"

#define ORVALIN_EDITOR_TEXT(name, english) \
  QString EditMaterial::name(const QString& lang) { return ORVALIN_TR("EditMaterial." #name, english, lang); }

ORVALIN_EDITOR_TEXT(kEditMatList, "Edit Material List")
ORVALIN_EDITOR_TEXT(kAdd, "Add")
ORVALIN_EDITOR_TEXT(kChange, "Change")
ORVALIN_EDITOR_TEXT(kRemove, "Remove")
ORVALIN_EDITOR_TEXT(kApply, "Apply")
ORVALIN_EDITOR_TEXT(kWindowTitle, "Edit Material List")
ORVALIN_EDITOR_TEXT(kTooltipApply, "Apply all changes")
ORVALIN_EDITOR_TEXT(kMatAddedToListbox, "Material is added to the list. Changes take\reffect after clicking the Apply button.")
ORVALIN_EDITOR_TEXT(kLineExists, "The material is not added, it is already present in the list.")
ORVALIN_EDITOR_TEXT(kNotEnoughInput, "Nothing added, all fields must be filled.")
ORVALIN_EDITOR_TEXT(kChangesWereApplied, "The changes were made.")
ORVALIN_EDITOR_TEXT(kTip, "Tip")
ORVALIN_EDITOR_TEXT(kTiptextSI, "Enter metric (SI) values. Imperial values are calculated automatically\rand can be modified afterwards.\r\rChanges are implemented only after clicking\rthe Apply button.\r")
ORVALIN_EDITOR_TEXT(kTiptextImp, "Enter Imperial values. Metric (SI) values are calculated\rautomatically and can be modified afterwards.\r\rChanges are implemented only after clicking\rthe Apply button.")
ORVALIN_EDITOR_TEXT(kNoChangesMade, "This material is already present in the list or\ris not modified. The list is not updated.")
ORVALIN_EDITOR_TEXT(kClearWholeList, "Clear List")
ORVALIN_EDITOR_TEXT(kLoadDefaultList, "Default List")
ORVALIN_EDITOR_TEXT(kDefaultListTooltip, "Clear the current list and load the default material list.")
ORVALIN_EDITOR_TEXT(kAddTooltip, "Add the new material to the list.")
ORVALIN_EDITOR_TEXT(kChangeTooltip, "Change the selected material with the updated values.")
ORVALIN_EDITOR_TEXT(kRemoveTooltip, "Remove the selected line from the list.")
ORVALIN_EDITOR_TEXT(kClearListTooltip, "Clear the whole list.")
ORVALIN_EDITOR_TEXT(kEmptyTheList, "Empty the whole list?")
ORVALIN_EDITOR_TEXT(kDefaultList, "Replace the current list\rwith the default one?")
ORVALIN_EDITOR_TEXT(kNothingSelected, "Selection of a material in the list is\rrequired before it can be removed.")
ORVALIN_EDITOR_TEXT(kApplyAllChanges, "Apply all changes?")
ORVALIN_EDITOR_TEXT(kFirstMaterialLine, "Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],Youngs modulus [ksi],Maximum static stress [psi],Do not remove this line!")
ORVALIN_EDITOR_TEXT(kChangesWereMade, "Modified! Changes take effect\rafter clicking the Apply button.")
ORVALIN_EDITOR_TEXT(kMatRemoved, "Removed! Changes take effect\rafter clicking the Apply button.")
ORVALIN_EDITOR_TEXT(kNothingSelectedToChange, "Selection of a material in the list is\rrequired before it can be changed.")
ORVALIN_EDITOR_TEXT(kNumbersRequired, "Nothing added or changed: Young's modulus and maximum\rstress must be numbers of 0 or more.")

#undef ORVALIN_EDITOR_TEXT
