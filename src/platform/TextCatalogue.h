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

// One localised constant: class, English text (UTF-8) and constant name.
struct LocalText {
  const char* context;
  const char* source;
  const char* name;
};

QString text(const LocalText& constant, const QString& language);

// The catalogue's own entry for the constant, or a null string when the
// language has no catalogue or the catalogue no finished entry for it.
QString translation(const LocalText& constant, const QString& language);

QString text(const QString& key, const QString& english, const QString& language);

// A text as it reads where it names a menu entry outside the menu (a window
// title, a check box, a group box): without the "&" that marks the entry's
// access key; a doubled "&&" stands for one "&".
QString withoutAccessKey(const QString& text);

// Forget loaded catalogues (tests that swap the program folder use this).
void reset();

// Qt's own texts (the file dialogs and their questions and notes, the text
// fields' menu, the names of keys in shortcuts) in the given language: Qt's
// catalogue for it (qtbase_<code>.qm in Qt's translations folder) is
// installed in the application in place of the one installed before, and Qt
// relabels its open dialogs. English, a language without a catalogue of
// ours, or one Qt's catalogue is missing for: none, so Qt shows its English,
// without a message. "" is the system language, as for text(). Lookups of
// the program's own texts are not affected: they never go through the
// application's translators.
void useToolkitLanguage(const QString& language);

// The language whose Qt catalogue is installed, "" when none is.
QString toolkitLanguage();

// Where Qt's catalogues are looked for; "" puts Qt's own folder back.
void setToolkitCatalogueFolderForTesting(const QString& folder);

}  // namespace TextCatalogue

// The one way to write a constant, in a form lupdate reads (the build's
// lupdate call declares it an alias of QT_TRANSLATE_NOOP3), so the English
// text exists only here and the translations only in the .ts files:
//   QString OrvalinMain::kCalculate(const QString& lang) {
//     return TextCatalogue::text(ORVALIN_TEXT("OrvalinMain", "Calculate", "kCalculate"), lang);
//   }
// Class, text and constant name must be plain literals: lupdate and the
// catalogue know the constant by exactly these three texts.
#define ORVALIN_TEXT(context, source, name) (TextCatalogue::LocalText{context, source, name})
