#pragma once

#include <QString>

// The few facts the program takes from the machine it runs on, each behind one
// function so tests can pose as another system (a German desktop, another
// install folder) without touching the real one.
namespace SystemEnvironment {

// Folder that holds the program file and everything installed beside it
// (catalogues, pictures, help).
QString programFolder();
void setProgramFolderForTesting(const QString& folder);  // empty = the real one

// Name of the system locale, e.g. "de_DE"; its first two letters are the
// system language.
QString systemLocaleName();
QString systemLanguage();
void setSystemLocaleNameForTesting(const QString& name);  // empty = the real one

}  // namespace SystemEnvironment
