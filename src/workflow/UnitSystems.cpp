// Stubs, to be filled in.
#include "mainwindow/OrvalinMain.h"

bool OrvalinMain::_SettingsImperial_Action() { return true; }
bool OrvalinMain::_SettingsMetric_Action() { return true; }
void OrvalinMain::ApplyUnitLabels() {}
void OrvalinMain::ApplyResultUnits() {}
void OrvalinMain::ApplyInputFieldUnits() {}
void OrvalinMain::ApplyResultFieldUnits() {}
