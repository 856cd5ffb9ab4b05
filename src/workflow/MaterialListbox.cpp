// The material list of the main window: loading it, what a selected row puts
// into the Young's modulus and maximum-stress fields, and its number sort.

#include "core/Globals.h"
#include "core/MySettings.h"
#include "mainwindow/OrvalinMain.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"

void OrvalinMain::LoadMaterialsToListbox() {
  LoadMaterialsToListbox([this] {
    if (AllPrefs == nullptr) throw Globals::NilObjectException("LoadMaterialsToListbox: the settings were never read");
    return StoredMaterialRow();
  });
}

int OrvalinMain::StoredMaterialRow() const {
  // A material the list no longer holds, or a position it does not have (a
  // shorter list, a hand-edited file), is no row.
  if (AllPrefs == nullptr) return -1;
  return mMaterials.RowOfStored(AllPrefs->SelectedMaterial, AllPrefs->SelectedMaterialName,
                                AllPrefs->SelectedMaterialCode);
}

void OrvalinMain::LoadMaterialsToListbox(const std::function<int()>& rowToSelect) {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.LoadMaterialsToListbox"), [&](int& progress) {
    progress = 0;
    // Read anew every time: the editor may have changed the file.
    MatData.clear();
    MatData = GetMaterials();

    progress = 10;
    FillMatlist(lstMat);  // a list the user sorted stays sorted
    RightAlignMatListbox(lstMat, {2, 3});

    progress = 20;
    mMaterials.Select(rowToSelect());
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
