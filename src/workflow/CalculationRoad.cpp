// Stubs, to be filled in.
#include "mainwindow/OrvalinMain.h"

void OrvalinMain::txtEmod_TextChanged() {}
void OrvalinMain::txtEmod_KeyUp(int) {}
void OrvalinMain::txtD1_TextChanged() {}
void OrvalinMain::txtD1_KeyUp(int) {}
void OrvalinMain::txtD2_TextChanged() {}
void OrvalinMain::txtD2_KeyUp(int) {}
void OrvalinMain::txtH_TextChanged() {}
void OrvalinMain::txtH_KeyUp(int) {}
void OrvalinMain::txtT_TextChanged() {}
void OrvalinMain::txtT_KeyUp(int) {}
void OrvalinMain::txtL_TextChanged() {}
void OrvalinMain::txtL_KeyUp(int) {}
void OrvalinMain::txtDZ_TextChanged() {}
void OrvalinMain::txtDZ_KeyUp(int) {}
void OrvalinMain::cmdCalculate_Pressed() {}
void OrvalinMain::cmdClearAllInput_Pressed() {}
void OrvalinMain::ShowResults() {}
void OrvalinMain::ShowNilResult() {}
void OrvalinMain::CalculateIfShortcutSpacebar(int) {}
bool OrvalinMain::isValidResults() const { return true; }
void OrvalinMain::SetResultColors() {}
void OrvalinMain::SetMaxRotationColors() {}
void OrvalinMain::SetMaxStressColor() {}
bool OrvalinMain::Event_KeyDown(const QString&) { return false; }
