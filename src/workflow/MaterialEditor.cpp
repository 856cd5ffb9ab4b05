// The main window's Material button: it opens the material editor and, when
// the editor applied a new list, reloads the main list and selects the
// material that was selected before (of two alike, the same one).

#include "core/Globals.h"
#include "editor/EditMaterial.h"
#include "mainwindow/OrvalinMain.h"
#include "widgets/MyDesktopListBox.h"

void OrvalinMain::cmdMaterial_Pressed() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.cmdMaterial.Pressed"), [&](int& progress) {
    progress = 0;
    bDoCalculations = false;
    const int row = mMaterials.Row();
    const QString name = mMaterials.Name();
    const QString code = mMaterials.Code();
    // Of two materials alike, the one chosen: the editor keeps their order.
    const int twinsBefore = mMaterials.TwinsBefore(row);

    EditMaterial* editor = EditMaterial::instance();
    CenterWindowToParent(this, editor);
    EditMaterial::Run(editor);

    progress = 20;
    activateWindow();
    // Only an opening that applied a new list replaces the list and the
    // material values the user is working with.
    if (ChangesAreMade) {
      progress = 40;
      LoadMaterialsToListbox([&] { return row < 0 ? -1 : mMaterials.RowOfMaterial(name, code, twinsBefore); });
    }
    // However the editor closed, the focus goes where a calculation leaves
    // it, not back to the Material button: the next space bar calculates
    // (while Calculate is on) instead of opening the editor again.
    lstMat->setFocus(Qt::OtherFocusReason);
    bDoCalculations = true;
  });
}
