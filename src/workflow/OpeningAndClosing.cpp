// Stubs, to be filled in.
#include "mainwindow/OrvalinMain.h"

void OrvalinMain::Event_Opening() {}
void OrvalinMain::cmdExit_Pressed() {}
bool OrvalinMain::_SettingsSaveAtExit_Action() { return true; }
void OrvalinMain::InitSettings() {}
void OrvalinMain::ShowFirstTimeWindow() {}
void OrvalinMain::ApplySettings() {}
void OrvalinMain::ApplyUserSettings() {}
void OrvalinMain::ApplySavedInputValues() {}
void OrvalinMain::Event_Closing() {}
void OrvalinMain::SaveConfiguration() {}
QString OrvalinMain::NewSettingsData() { return {}; }
void OrvalinMain::SetInputAsAllPrefs() {}
void OrvalinMain::closeEvent(QCloseEvent* event) { QMainWindow::closeEvent(event); }
