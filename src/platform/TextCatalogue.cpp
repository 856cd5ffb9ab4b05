#include "platform/TextCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <map>
#include <memory>

#include "platform/SystemEnvironment.h"

namespace {

// One translator per language, loaded on first use and never installed in
// the application: each lookup names its own language.
std::map<QString, std::unique_ptr<QTranslator>>& translators() {
  static std::map<QString, std::unique_ptr<QTranslator>> cache;
  return cache;
}

// The languages that have a catalogue. Only these codes ever become part of
// a file name: a code from a hand-edited settings file ("../../x") selects
// nothing and reads as English.
bool hasCatalogue(const QString& code) {
  return code == QLatin1String("nl") || code == QLatin1String("de") || code == QLatin1String("fr") ||
         code == QLatin1String("es");
}

// The code a lookup in `language` reads: the system's for "", any letter
// case.
QString resolvedCode(const QString& language) {
  return (language.isEmpty() ? SystemEnvironment::systemLanguage() : language).toLower();
}

QTranslator* translatorFor(const QString& language) {
  auto& cache = translators();
  auto it = cache.find(language);
  if (it != cache.end()) return it->second.get();
  std::unique_ptr<QTranslator> translator;
  const QString file = SystemEnvironment::programFolder() + "/translations/orvalin_" + language + ".qm";
  if (QFile::exists(file)) {
    translator = std::make_unique<QTranslator>();
    if (!translator->load(file)) translator.reset();
  }
  QTranslator* result = translator.get();
  cache.emplace(language, std::move(translator));
  return result;
}

// Qt's catalogue installed in the application, and its language.
struct ToolkitCatalogue {
  QString language;
  std::unique_ptr<QTranslator> translator;
  QString folderForTesting;
};

ToolkitCatalogue& toolkitCatalogue() {
  static ToolkitCatalogue installed;
  return installed;
}

QString toolkitCatalogueFolder() {
  const QString& folder = toolkitCatalogue().folderForTesting;
  return folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
}

// Qt's catalogue of a language, or none when its file is missing or broken.
// Only the file itself: QTranslator would also take a shorter name
// ("qtbase.qm") in its place.
std::unique_ptr<QTranslator> loadToolkitCatalogue(const QString& code) {
  const QString file = QDir(toolkitCatalogueFolder()).filePath(QStringLiteral("qtbase_%1.qm").arg(code));
  if (!QFileInfo(file).isFile()) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file) || translator->isEmpty()) return nullptr;
  return translator;
}

}  // namespace

namespace TextCatalogue {

QString translation(const LocalText& constant, const QString& language) {
  // Letter case does not matter, as for the flags.
  const QString code = resolvedCode(language);
  if (!hasCatalogue(code)) return {};
  QTranslator* translator = translatorFor(code);
  if (!translator) return {};
  return translator->translate(constant.context, constant.source, constant.name);
}

QString text(const LocalText& constant, const QString& language) {
  const QString translated = translation(constant, language);
  return translated.isEmpty() ? QString::fromUtf8(constant.source) : translated;
}

QString text(const QString& key, const QString& english, const QString& language) {
  const qsizetype dot = key.indexOf(QLatin1Char('.'));
  if (dot <= 0) return english;
  const QByteArray context = key.left(dot).toUtf8();
  const QByteArray name = key.mid(dot + 1).toUtf8();
  const QByteArray source = english.toUtf8();
  return text(LocalText{context.constData(), source.constData(), name.constData()}, language);
}

QString withoutAccessKey(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown.append(text[i]);
  }
  return shown;
}

void reset() { translators().clear(); }

void useToolkitLanguage(const QString& language) {
  if (QCoreApplication::instance() == nullptr) return;
  const QString code = resolvedCode(language);
  const QString wanted = hasCatalogue(code) ? code : QString();
  ToolkitCatalogue& installed = toolkitCatalogue();
  // Every change of the application's translators relabels every window of
  // Qt's: nothing to do when the language stays.
  if (wanted == installed.language) return;
  std::unique_ptr<QTranslator> next = wanted.isEmpty() ? nullptr : loadToolkitCatalogue(wanted);
  if (installed.translator) QCoreApplication::removeTranslator(installed.translator.get());
  installed.translator = std::move(next);
  installed.language = installed.translator ? wanted : QString();
  if (installed.translator) QCoreApplication::installTranslator(installed.translator.get());
}

QString toolkitLanguage() { return toolkitCatalogue().language; }

void setToolkitCatalogueFolderForTesting(const QString& folder) { toolkitCatalogue().folderForTesting = folder; }

}  // namespace TextCatalogue
