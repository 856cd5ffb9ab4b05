// NOT YET DONE: handlers of the main window whose work belongs to the
// material editor, the example, the hinge files, the reports, help and the
// update check. They exist so that the form can bind its controls and menu
// items; each one does nothing yet. Whoever implements one moves it out of
// this file.

#include "mainwindow/OrvalinMain.h"

// Help folder of the help launcher.
void OrvalinMain::SetHtmlPath() {}

// Control events.
void OrvalinMain::cmdMaterial_Pressed() {}
bool OrvalinMain::cnvWeb_MouseDown(int, int) { return false; }
void OrvalinMain::cnvWeb_MouseEnter() {}
void OrvalinMain::cnvWeb_MouseExit() {}
void OrvalinMain::cnvMail_MouseEnter() {}
void OrvalinMain::cnvMail_MouseExit() {}
bool OrvalinMain::cnvMail_MouseDown(int, int) { return false; }
void OrvalinMain::cmdLoadExample_Pressed() {}

// Menu actions (the language actions are done: OrvalinMainTexts.cpp).
bool OrvalinMain::_hlpFullHelp_Action() { return true; }
bool OrvalinMain::_FileSaveConfig_Action() { return true; }
bool OrvalinMain::_FileLoadConfig_Action() { return true; }
bool OrvalinMain::_HelpWebsite_Action() { return true; }
bool OrvalinMain::_HelpMail_Action() { return true; }
bool OrvalinMain::_SettingsCHMViewerInstalled_Action() { return true; }
bool OrvalinMain::_HelpDonate_Action() { return true; }
bool OrvalinMain::_HelpCheckforUpdate_Action() { return true; }
bool OrvalinMain::_HelpAbout_Action() { return true; }
bool OrvalinMain::_UpdateCheckWeekly_Action() { return true; }
bool OrvalinMain::_UpdateCheckMonthly_Action() { return true; }
bool OrvalinMain::_UpdateCheckNever_Action() { return true; }
bool OrvalinMain::_UpdateCheckCheckNow_Action() { return true; }
