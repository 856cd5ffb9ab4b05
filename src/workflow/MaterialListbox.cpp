// Stubs, to be filled in.
#include "mainwindow/OrvalinMain.h"

void OrvalinMain::lstMat_SelectionChanged() {}
bool OrvalinMain::lstMat_RowComparison(int, int, int, int&) { return false; }
void OrvalinMain::LoadMaterialsToListbox() {}
