// The main window's Material button: it opens the material editor and, when
// the editor applied a new list, reloads the main list and selects the
// material that was selected before, followed through the editor's edits:
// the row it was changed into, none when it was removed, else the same row
// wherever the written list put it. The material the settings store is
// followed the same way, so that it names the same row in the file as
// written, and so are the modulus and stress stored as that row's own.

#include "core/Globals.h"
#include "core/MySettings.h"
#include "editor/EditMaterial.h"
#include "mainwindow/OrvalinMain.h"
#include "widgets/MyDesktopListBox.h"

namespace {

using Followed = EditMaterial::FollowedMaterial;

Followed followedAt(const MyDesktopListBox& list, int row) {
  if (row < 0 || row >= list.RowCount()) return {};
  return Followed{list.RowTag(row), list.CellText(row, 0), list.CellText(row, 1)};
}

}  // namespace

void OrvalinMain::cmdMaterial_Pressed() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.cmdMaterial.Pressed"), [&](int& progress) {
    progress = 0;
    bDoCalculations = false;
    const int row = mMaterials.Row();
    const QString name = mMaterials.Name();
    const QString code = mMaterials.Code();
    // Where the editor cannot follow the material (it replaced the whole
    // list with the built-in one, or emptied it), it is found again by its
    // name and code and, of two alike, by their order.
    const int twinsBefore = mMaterials.TwinsBefore(row);
    Followed chosen = followedAt(*lstMat, row);
    const int storedRow = StoredMaterialRow();
    Followed stored = followedAt(*lstMat, storedRow);
    const int storedTwinsBefore = mMaterials.TwinsBefore(storedRow);
    // The stored modulus and stress that are the stored row's own values
    // follow that row's values through a change; one the user typed over the
    // row's stays, so the design as it was left comes back.
    const bool storedEmodIsTheRows = storedRow >= 0 &&
                                     MySettings::InputShownAs(AllPrefs->Emod, lstMat->CellText(storedRow, 2));
    const bool storedMaxStressIsTheRows = storedRow >= 0 &&
                                          MySettings::InputShownAs(AllPrefs->MaxStress, lstMat->CellText(storedRow, 3));

    EditMaterial* editor = EditMaterial::instance();
    if (chosen.place >= 0) editor->Follow(&chosen);
    if (stored.place >= 0) editor->Follow(&stored);
    CenterWindowToParent(this, editor);
    EditMaterial::Run(editor);

    progress = 20;
    activateWindow();
    // Only an opening that applied a new list replaces the list and the
    // material values the user is working with.
    if (ChangesAreMade) {
      progress = 40;
      LoadMaterialsToListbox([&] {
        switch (chosen.fate) {
          case Followed::Fate::Kept:
          case Followed::Fate::Changed:
            return mMaterials.RowOfStored(chosen.place, chosen.name, chosen.code);
          case Followed::Fate::Removed:
            return -1;
          case Followed::Fate::Unknown:
            break;
        }
        return row < 0 ? -1 : mMaterials.RowOfMaterial(name, code, twinsBefore);
      });
      // Where the editor could not follow the stored material, it is found
      // again as the chosen one is; a list without it holds it no longer.
      if (stored.place >= 0 && stored.fate == Followed::Fate::Unknown) {
        const int found = mMaterials.RowOfMaterial(stored.name, stored.code, storedTwinsBefore);
        stored = followedAt(*lstMat, found);
        stored.fate = found < 0 ? Followed::Fate::Removed : Followed::Fate::Kept;
      }
      // The stored material's place in the old file may name another row
      // of the new one; the closing stores the selection only with Save on
      // Exit on.
      if (AllPrefs != nullptr && (stored.fate == Followed::Fate::Kept || stored.fate == Followed::Fate::Changed)) {
        AllPrefs->SelectedMaterial = stored.place;
        AllPrefs->SelectedMaterialName = stored.name;
        AllPrefs->SelectedMaterialCode = stored.code;
        StoreValuesOfRow(mMaterials.RowOfStored(stored.place, stored.name, stored.code), storedEmodIsTheRows,
                         storedMaxStressIsTheRows);
      } else if (AllPrefs != nullptr && stored.fate == Followed::Fate::Removed) {
        AllPrefs->SelectedMaterial = -1;
        AllPrefs->SelectedMaterialName.clear();
        AllPrefs->SelectedMaterialCode.clear();
      }
    }
    // However the editor closed, the focus goes where a calculation leaves
    // it, not back to the Material button: the next space bar calculates
    // (while Calculate is on) instead of opening the editor again.
    lstMat->setFocus(Qt::OtherFocusReason);
    bDoCalculations = true;
  });
}
