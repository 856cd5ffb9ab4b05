#pragma once

#include <QString>

// Lookup of localised constants. A constant is known by its key
// "Class.kName" and carries its English text; the Dutch, German, French and
// Spanish texts come from compiled catalogues beside the program
// (translations/orvalin_<code>.qm). In a catalogue the class is the context,
// the English text the source and the constant's name the disambiguation.
//
// Every lookup names its language:
//   ""              the system language (first two letters of the system locale)
//   "en"            the English text
//   any other code (no catalogue), or a catalogue without the key: the English text
namespace TextCatalogue {

QString text(const QString& key, const QString& english, const QString& language);

// Forget loaded catalogues (tests that swap the program folder use this).
void reset();

}  // namespace TextCatalogue

// Convenience for the usual declaration of a constant in a class:
//   static QString kCalculate(const QString& lang) { return ORVALIN_TR("OrvalinMain.kCalculate", "Calculate", lang); }
#define ORVALIN_TR(key, english, lang) TextCatalogue::text(QStringLiteral(key), QStringLiteral(english), (lang))
