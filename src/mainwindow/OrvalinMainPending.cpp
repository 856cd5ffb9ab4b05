// NOT YET DONE: handlers of the main window whose work belongs to the
// calculation workflow, the hinge files, the reports, help and the update
// check. They exist so that the form can bind its controls and menu items;
// each one does nothing yet. Whoever implements one moves it out of this file.

#include "mainwindow/OrvalinMain.h"

// Opening (settings, language, units, material list, update check).
void OrvalinMain::Event_Opening() {}

// Help folder of the help launcher.
void OrvalinMain::SetHtmlPath() {}

// Control events.
void OrvalinMain::txtEmod_TextChanged() {}
void OrvalinMain::txtEmod_KeyUp(int) {}
void OrvalinMain::cmdMaterial_Pressed() {}
void OrvalinMain::lstMat_SelectionChanged() {}
bool OrvalinMain::lstMat_RowComparison(int, int, int, int&) { return false; }
bool OrvalinMain::cnvWeb_MouseDown(int, int) { return false; }
void OrvalinMain::cnvWeb_MouseEnter() {}
void OrvalinMain::cnvWeb_MouseExit() {}
void OrvalinMain::cnvMail_MouseEnter() {}
void OrvalinMain::cnvMail_MouseExit() {}
bool OrvalinMain::cnvMail_MouseDown(int, int) { return false; }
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
void OrvalinMain::cmdExit_Pressed() {}
void OrvalinMain::cmdCalculate_Pressed() {}
void OrvalinMain::cmdClearAllInput_Pressed() {}
void OrvalinMain::cmdLoadExample_Pressed() {}

// Menu actions (the language actions are done: OrvalinMainTexts.cpp).
bool OrvalinMain::_hlpQuickHelp_Action() { return true; }
bool OrvalinMain::_hlpFullHelp_Action() { return true; }
bool OrvalinMain::_MyEditCopy_Action() { return true; }
bool OrvalinMain::_FileSaveConfig_Action() { return true; }
bool OrvalinMain::_FileLoadConfig_Action() { return true; }
bool OrvalinMain::_SettingsSaveAtExit_Action() { return true; }
bool OrvalinMain::_SettingsImperial_Action() { return true; }
bool OrvalinMain::_SettingsMetric_Action() { return true; }
bool OrvalinMain::_HelpWebsite_Action() { return true; }
bool OrvalinMain::_HelpMail_Action() { return true; }
bool OrvalinMain::_MakeDocument_Action() { return true; }
bool OrvalinMain::_SettingsCHMViewerInstalled_Action() { return true; }
bool OrvalinMain::_HelpDonate_Action() { return true; }
bool OrvalinMain::_HelpCheckforUpdate_Action() { return true; }
bool OrvalinMain::_HelpAbout_Action() { return true; }
bool OrvalinMain::_UpdateCheckWeekly_Action() { return true; }
bool OrvalinMain::_UpdateCheckMonthly_Action() { return true; }
bool OrvalinMain::_UpdateCheckNever_Action() { return true; }
bool OrvalinMain::_UpdateCheckCheckNow_Action() { return true; }
