// The material editor's localised constants. The English texts are the
// program's own; the other four languages live in the catalogues
// (resources/translations/orvalin_<lang>.ts).

#include "editor/EditMaterial.h"
#include "platform/TextCatalogue.h"

// Each static method returns one user-visible text of the material editor for the language `lang`.
// It builds an ORVALIN_TEXT entry from the context "EditMaterial", the English text and a key that
// repeats the method's own name, and passes that entry with `lang` to TextCatalogue::text. The
// methods keep no state, so they can be called in any order and as often as needed. Inside the
// English texts, a \r marks a line break within a message.
QString EditMaterial::kEditMatList(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Edit Material List", "kEditMatList"), lang);
}
QString EditMaterial::kAdd(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Add", "kAdd"), lang);
}
QString EditMaterial::kChange(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Change", "kChange"), lang);
}
QString EditMaterial::kRemove(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Remove", "kRemove"), lang);
}
QString EditMaterial::kApply(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Apply", "kApply"), lang);
}
QString EditMaterial::kWindowTitle(const QString& lang) {
  // This has the same English text as kEditMatList but its own key, so the title and the list
  // caption are separate entries.
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Edit Material List", "kWindowTitle"), lang);
}
QString EditMaterial::kTooltipApply(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Apply all changes", "kTooltipApply"), lang);
}
QString EditMaterial::kMatAddedToListbox(const QString& lang) {
  // Shown after a successful Add, while the change is still pending; the \r splits the message
  // into two lines.
  return TextCatalogue::text(
      ORVALIN_TEXT("EditMaterial",
                   "Material is added to the list. Changes take\reffect after clicking the Apply button.",
                   "kMatAddedToListbox"),
      lang);
}
// Answers an Add whose material already has a line in the list.
QString EditMaterial::kLineExists(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("EditMaterial", "The material is not added, it is already present in the list.", "kLineExists"),
      lang);
}
// Answers an Add in which one of the fields is left empty.
QString EditMaterial::kNotEnoughInput(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("EditMaterial", "Nothing added, all fields must be filled.", "kNotEnoughInput"), lang);
}
// Confirms that Apply has carried out the pending changes.
QString EditMaterial::kChangesWereApplied(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "The changes were made.", "kChangesWereApplied"), lang);
}
QString EditMaterial::kTip(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Tip", "kTip"), lang);
}
QString EditMaterial::kTiptextSI(const QString& lang) {
  // The tip for metric entry. kTiptextImp is the same tip with the roles of the two unit systems
  // swapped; the typed system is the one whose values are then derived.
  return TextCatalogue::text(
      ORVALIN_TEXT(
          "EditMaterial",
          "Enter metric (SI) values. Imperial values are calculated automatically\rand can be modified afterwards.\r\rChanges are implemented only after clicking\rthe Apply button.\r",
          "kTiptextSI"),
      lang);
}
QString EditMaterial::kTiptextImp(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT(
          "EditMaterial",
          "Enter Imperial values. Metric (SI) values are calculated\rautomatically and can be modified afterwards.\r\rChanges are implemented only after clicking\rthe Apply button.",
          "kTiptextImp"),
      lang);
}
// Answers a Change that would duplicate an existing line or leaves the selected material as it
// was.
QString EditMaterial::kNoChangesMade(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("EditMaterial",
                   "This material is already present in the list or\ris not modified. The list is not updated.",
                   "kNoChangesMade"),
      lang);
}
// Button label; kClearListTooltip is its tooltip and kEmptyTheList the question asked before the
// list is emptied.
QString EditMaterial::kClearWholeList(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Clear List", "kClearWholeList"), lang);
}
// Button label; kDefaultListTooltip is its tooltip and kDefaultList the confirmation question
// asked before the replacement.
QString EditMaterial::kLoadDefaultList(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Default List", "kLoadDefaultList"), lang);
}
QString EditMaterial::kDefaultListTooltip(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("EditMaterial", "Clear the current list and load the default material list.", "kDefaultListTooltip"),
      lang);
}
QString EditMaterial::kAddTooltip(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Add the new material to the list.", "kAddTooltip"), lang);
}
QString EditMaterial::kChangeTooltip(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("EditMaterial", "Change the selected material with the updated values.", "kChangeTooltip"), lang);
}
QString EditMaterial::kRemoveTooltip(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Remove the selected line from the list.", "kRemoveTooltip"),
                             lang);
}
QString EditMaterial::kClearListTooltip(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Clear the whole list.", "kClearListTooltip"), lang);
}
QString EditMaterial::kEmptyTheList(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Empty the whole list?", "kEmptyTheList"), lang);
}
QString EditMaterial::kDefaultList(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("EditMaterial", "Replace the current list\rwith the default one?", "kDefaultList"), lang);
}
// This message is for Remove without a selection; kNothingSelectedToChange is the matching message
// for Change.
QString EditMaterial::kNothingSelected(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("EditMaterial", "Selection of a material in the list is\rrequired before it can be removed.",
                   "kNothingSelected"),
      lang);
}
QString EditMaterial::kApplyAllChanges(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("EditMaterial", "Apply all changes?", "kApplyAllChanges"), lang);
}
QString EditMaterial::kFirstMaterialLine(const QString& lang) {
  // A comma-separated header naming the columns of a material line: name, code, then modulus and
  // stress in SI and in Imperial units, plus a seventh field that warns against deleting the line.
  // A translation that adds or drops a comma changes the number of fields in this line.
  return TextCatalogue::text(
      ORVALIN_TEXT(
          "EditMaterial",
          "Name,Code,Youngs modulus [Gpa],Maximum static stress [MPa],Youngs modulus [ksi],Maximum static stress [psi],Do not remove this line!",
          "kFirstMaterialLine"),
      lang);
}
// The result of a successful Change; like kMatRemoved, it says the edit waits for Apply.
QString EditMaterial::kChangesWereMade(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("EditMaterial", "Modified! Changes take effect\rafter clicking the Apply button.",
                   "kChangesWereMade"),
      lang);
}
QString EditMaterial::kMatRemoved(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("EditMaterial", "Removed! Changes take effect\rafter clicking the Apply button.", "kMatRemoved"),
      lang);
}
QString EditMaterial::kNothingSelectedToChange(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("EditMaterial", "Selection of a material in the list is\rrequired before it can be changed.",
                   "kNothingSelectedToChange"),
      lang);
}
QString EditMaterial::kNumbersRequired(const QString& lang) {
  // Answers an Add or Change whose modulus or stress field is not a number of zero or more.
  return TextCatalogue::text(
      ORVALIN_TEXT("EditMaterial",
                   "Nothing added or changed: Young's modulus and maximum\rstress must be numbers of 0 or more.",
                   "kNumbersRequired"),
      lang);
}
