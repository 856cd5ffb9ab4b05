#pragma once

class OrvalinMain;

// The program's start-up after the application object exists, shared by
// main() and the start-up benchmark so both run the very same steps.
namespace StartUp {

// Toolkit choices: the Fusion style, so the designed colours look the same on
// every desktop, and explicit quitting: the main window's closing quits, and
// hiding it while the first-start dialog runs must never end the program.
void ConfigureApplication();

// The one menu bar, then the main window, which opens at once. An error that
// escapes the window's construction is reported like any unhandled error and
// gives nullptr.
OrvalinMain* OpenMainWindow();

}  // namespace StartUp
