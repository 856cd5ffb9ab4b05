// NOT YET DONE: handlers of the main window whose work belongs to the
// material editor, the example, the hinge files, the reports, help and the
// update check. They exist so that the form can bind its controls and menu
// items; each one does nothing yet. Whoever implements one moves it out of
// this file.

#include "mainwindow/OrvalinMain.h"

// Control events.
void OrvalinMain::cmdMaterial_Pressed() {}
void OrvalinMain::cmdLoadExample_Pressed() {}

// Menu actions (the language actions are done: OrvalinMainTexts.cpp).
bool OrvalinMain::_FileSaveConfig_Action() { return true; }
bool OrvalinMain::_FileLoadConfig_Action() { return true; }
