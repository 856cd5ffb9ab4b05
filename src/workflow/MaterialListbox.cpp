// The material list of the main window: loading it, what a selected row puts
// into the Young's modulus and maximum-stress fields, and its number sort.

#include "common/Globals.h"
#include "common/MyDesktopListBox.h"
#include "common/MySettings.h"
#include "mainwindow/OrvalinMain.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"

void OrvalinMain::LoadMaterialsToListbox() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.LoadMaterialsToListbox"), [&](int& progress) {
    progress = 0;
    // Read anew every time: the editor may have changed the file.
    MatData.clear();
    MatData = GetMaterials();

    progress = 10;
    FillMatlist(lstMat);
    RightAlignMatListbox(lstMat, {2, 3});

    progress = 20;
    if (AllPrefs == nullptr) throw Globals::NilObjectException("LoadMaterialsToListbox: the settings were never read");
    // A stored row the list does not have (a shorter list, a hand-edited
    // file) selects nothing.
    const qint64 stored = AllPrefs->SelectedMaterial;
    lstMat->setListIndex(stored >= 0 && stored < lstMat->RowCount() ? static_cast<int>(stored) : -1);
    lstMat->setFocus();
  });
}

void OrvalinMain::lstMat_SelectionChanged() {
  // The cells are taken as shown: in the list's units and the current
  // locale, like the fields themselves.
  if (lstMat->RowCount() > 0 && lstMat->ListIndex() > -1) {
    txtEmod->setText(lstMat->CellText(lstMat->ListIndex(), 2));
  }
  // The change of txtEmod runs its own handler: look again.
  if (lstMat->RowCount() > 0 && lstMat->ListIndex() > -1) {
    txtMaxS->setText(lstMat->CellText(lstMat->ListIndex(), 3));
  }
}

bool OrvalinMain::lstMat_RowComparison(int row1, int row2, int column, int& result) {
  return SortListBox(lstMat, row1, row2, column, result);
}
