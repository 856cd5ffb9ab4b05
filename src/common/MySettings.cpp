/*
 * Keeps the program's settings as one JSON object and as typed fields that mirror it. Initialize
 * picks the settings folder: the portable Data folder when it holds Portable.dat, otherwise a
 * per-user folder that it creates if needed. It then reads and parses the file and fills each
 * field from the document, falling back to a default for a missing or wrongly typed key.
 * WriteSettingsFile copies the fields back into the same document through UpdateSettings before
 * saving, so keys that no field covers stay in the file. Dimension and material values are held as
 * texts, stored as JSON numbers and read back as plain digit text.
 */
#include "common/MySettings.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <cmath>
#include <limits>

#include "common/Globals.h"
#include "common/RWfiles.h"
#include "platform/NumberFormat.h"
#include "platform/SystemEnvironment.h"

// Set by SetAppPath in native separators and cleared by resetForTesting.
QString MySettings::AppPath;

namespace {

// When set, firstDisplaySize returns this size instead of asking the screens, so window placement
// can be tested without a display.
std::optional<QSize>& screenSizeOverride() {
  static std::optional<QSize> size;
  return size;
}

std::string utf8(const QString& text) { return text.toStdString(); }

// A field's number text as a JSON number, read in the current locale. A text
// the locale cannot read (or an infinite value, which JSON cannot hold) is
// written as 0, so the settings file is always complete and valid.
// The input fields' own reading, so the file stores the number that was
// calculated with (digit grouping refused: "1.000" in German is not 1000).
double localeNumber(const QString& text) {
  bool ok = false;
  const double value = NumberFormat::parse(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return 0.0;
  return value;
}

// Keeps an unreadable settings file as "<name>.bad" beside it and takes the
// original away, so nothing ever overwrites what the user may want back and
// the broken file is reported only once.
void keepUnreadableFile(const QString& folder, const QString& name) {
  // With no folder known, nothing is done.
  if (folder.isEmpty()) return;
  const QString original = QDir(folder).filePath(name);
  QFile in(original);
  if (!in.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = in.readAll();
  in.close();
  QSaveFile out(original + QStringLiteral(".bad"));
  if (!out.open(QIODevice::WriteOnly)) return;
  // The original is removed only after the copy is fully written and committed; any failure leaves
  // the original where it was.
  if (out.write(bytes) != bytes.size() || !out.flush() || !out.commit()) return;
  QFile::remove(original);
}

}  // namespace

MySettings& MySettings::getInstance() {
  // The first call creates the instance and every later call returns that same object.
  static MySettings* instance = new MySettings();  // lives until the process ends
  return *instance;
}

// These start values differ from the fallbacks used when reading a file: SettingsSaveAtExit is
// true here but false for a missing key, UpdateCheckPeriod is 7 against 30, and SelectedMaterial
// is 1 against -1.
void MySettings::assignInitialValues() {
  Data = Document::object();
  Language = QStringLiteral("en");
  FirstStart = true;
  SettingsSaveAtExit = true;
  Metric = true;
  D1 = QStringLiteral("7");
  D2 = QStringLiteral("7");
  Height = QStringLiteral("0.5");
  Length = QStringLiteral("30");
  Thickness = QStringLiteral("20");
  dZ = QStringLiteral("0.25");
  Emod = QStringLiteral("200");
  MaxStress = QStringLiteral("1360");
  SelectedMaterial = 1;
  WindowLeft = 100;
  WindowTop = 100;
  MessageCHMshown = false;
  CHMviewerPresent = false;
  LastCheckForUpdate.clear();
  UpdateCheckPeriod = 7;
}

void MySettings::resetForTesting() {
  getInstance().assignInitialValues();
  // The screen size override is not reset here.
  AppPath.clear();
}

void MySettings::setScreenSizeForTesting(std::optional<QSize> size) { screenSizeOverride() = size; }

// ---- document helpers ----

MySettings::Document MySettings::ParseDocument(const QString& text) {
  const QString trimmed = text.trimmed();
  // Blank text gives an empty object, so every field then takes its fallback.
  if (trimmed.isEmpty()) return Document::object();
  // With exceptions off, bad JSON comes back as a discarded value rather than throwing.
  Document doc = Document::parse(utf8(trimmed), nullptr, false);
  if (doc.is_discarded()) throw JSONException("the text is not valid JSON");
  // Valid JSON that is an array or a bare value is refused as well.
  if (!doc.is_object()) throw JSONException("the text is not a JSON object");
  return doc;
}

QString MySettings::lookupText(const Document& doc, const char* key, const QString& fallback) {
  const auto it = doc.find(key);
  // A key holding another type, such as "Language": 5, gives the fallback.
  if (it == doc.end() || !it->is_string()) return fallback;
  return QString::fromStdString(it->get<std::string>());
}

bool MySettings::lookupBool(const Document& doc, const char* key, bool fallback) {
  const auto it = doc.find(key);
  if (it == doc.end() || !it->is_boolean()) return fallback;
  return it->get<bool>();
}

qint64 MySettings::lookupInteger(const Document& doc, const char* key, qint64 fallback) {
  const auto it = doc.find(key);
  if (it == doc.end()) return fallback;
  if (it->is_number_unsigned()) {
    const auto value = it->get<std::uint64_t>();
    // An unsigned value above the qint64 maximum gives the fallback instead of wrapping to a
    // negative number.
    return value > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()) ? fallback
                                                                                  : static_cast<qint64>(value);
  }
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_number_float()) {
    // A whole number written with a fraction part; truncated toward zero.
    const double value = it->get<double>();
    // The bound is 2^63; values at or beyond it do not fit a qint64. Inside it, 120.9 gives 120
    // and -3.7 gives -3.
    if (!std::isfinite(value) || value >= 9.2233720368547758e18 || value < -9.2233720368547758e18) return fallback;
    return static_cast<qint64>(value);
  }
  return fallback;
}

QString MySettings::lookupNumberText(const Document& doc, const char* key, const QString& fallback) {
  const auto it = doc.find(key);
  // A number stored as a string, such as "7", is not accepted and gives the fallback.
  if (it == doc.end() || !it->is_number()) return fallback;
  if (it->is_number_unsigned()) return QString::number(it->get<std::uint64_t>());
  if (it->is_number_integer()) return QString::number(it->get<std::int64_t>());
  // Shortest text that reads back as the same number, in plain digits.
  return QString::number(it->get<double>(), 'f', QLocale::FloatingPointShortest);
}

QString MySettings::DataText() const {
  // Indented by two spaces, with non-ASCII text written as it is; invalid UTF-8 is replaced
  // instead of making dump throw.
  return QString::fromStdString(Data.dump(2, ' ', false, Document::error_handler_t::replace));
}

bool MySettings::WriteSettingsFile() {
  // The fields are copied into Data first, so the saved text holds their current values.
  UpdateSettings();
  RWfiles files;
  return files.SaveFile(DataText(), kSettingsFileName());
}

// ---- locating the settings folder ----

void MySettings::SetAppPath() {
  const QString folder = SystemEnvironment::programFolder();
  if (folder.isEmpty()) throw Globals::NilObjectException("the program folder is unknown");
  AppPath = QDir::toNativeSeparators(folder);
}

QString MySettings::FullFilePathPort() {
  // Called on every use, so AppPath is refreshed as a side effect. For example, a program folder
  // "C:\Prog" gives "C:\Prog\Data" followed by the slash.
  SetAppPath();
  QString path = AppPath;
  if (!path.endsWith(Globals::kSlash())) path += Globals::kSlash();
  return path + QStringLiteral("Data") + Globals::kSlash();
}

QString MySettings::FullFilePathNonP() {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (base.isEmpty()) throw Globals::NilObjectException("the per-user settings folder is unknown");
  return QDir::toNativeSeparators(QDir(base).filePath(QStringLiteral("Orvalin")));
}

void MySettings::CreateNonPortableFolder() {
  const QString path = FullFilePathNonP();
  if (QFileInfo(path).isDir()) return;
  // mkpath also creates any missing parent folders.
  if (!QDir().mkpath(path)) throw std::runtime_error("the settings folder could not be created");
}

QString MySettings::IniFileLocation() {
  return Globals::Handled<QString>(QStringLiteral("MySettings.IniFileLocation"), [&](int& progress) {
    // The portable Data folder wins only when Portable.dat exists in it; otherwise the per-user
    // folder is created if absent and returned.
    const QString portable = FullFilePathPort();
    progress = 10;
    const QDir portableDir(portable);
    progress = 15;
    const QString marker = portableDir.filePath(QStringLiteral("Portable.dat"));
    progress = 20;
    if (QFileInfo::exists(marker)) {
      progress = 30;
      return portable;
    }
    progress = 40;
    CreateNonPortableFolder();
    return FullFilePathNonP();
  });
}

// ---- reading ----

void MySettings::Initialize() {
  RWfiles files;
  RWfiles::sFilePath = IniFileLocation();
  const QString text = files.ReadFile(kSettingsFileName());
  Document loaded;
  try {
    loaded = ParseDocument(text);
  } catch (const JSONException&) {
    keepUnreadableFile(RWfiles::sFilePath, kSettingsFileName());
    // The parse error is thrown on after the bad file has been moved aside. Data and the fields
    // keep their earlier values, because they are only assigned after a successful parse.
    throw;
  }
  Data = std::move(loaded);
  // These must run after Data holds the new document, since each one reads its fields from Data.
  SetGeneral();
  SetDimensions();
  SetMaterialProperties();
  SetwindowPosition();
}

void MySettings::SetGeneral() {
  FirstStart = lookupBool(Data, "FirstStart", true);
  Metric = lookupBool(Data, "Metric", true);
  SettingsSaveAtExit = lookupBool(Data, "SettingsSaveAtExit", false);
  Language = lookupText(Data, "Language", QStringLiteral("en"));
  MessageCHMshown = lookupBool(Data, "MessageCHMshown", false);
  CHMviewerPresent = lookupBool(Data, "CHMviewerPresent", false);
  // A missing date counts as today.
  LastCheckForUpdate =
      lookupText(Data, "LastCheckForUpdate", QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
  UpdateCheckPeriod = lookupInteger(Data, "UpdateCheckPeriod", 30);
}

void MySettings::SetDimensions() {
  const QString zero = QStringLiteral("0");
  D1 = lookupNumberText(Data, "D1", zero);
  D2 = lookupNumberText(Data, "D2", zero);
  Height = lookupNumberText(Data, "Height", zero);
  Length = lookupNumberText(Data, "Length", zero);
  Thickness = lookupNumberText(Data, "Thickness", zero);
  dZ = lookupNumberText(Data, "dZ", zero);
}

void MySettings::SetMaterialProperties() {
  const QString zero = QStringLiteral("0");
  Emod = lookupNumberText(Data, "Emod", zero);
  MaxStress = lookupNumberText(Data, "MaxStress", zero);
  SelectedMaterial = lookupInteger(Data, "SelectedMaterial", -1);
}

namespace {
QSize firstDisplaySize() {
  if (screenSizeOverride()) return *screenSizeOverride();
  const auto screens = QGuiApplication::screens();
  // Having no screen at all is an error rather than a zero size.
  if (screens.isEmpty() || !screens.first()) throw Globals::NilObjectException("there is no display");
  return screens.first()->geometry().size();
}
}  // namespace

qint64 MySettings::WindowCenterHorz() { return firstDisplaySize().width() / 2; }

qint64 MySettings::WindowCenterVert() { return firstDisplaySize().height() / 2; }

void MySettings::SetwindowPosition() {
  // On a 1920 by 1080 display this gives left 685 and top 215. On a 500 by 600 display left would
  // be -25, so 10 is used instead. These values apply only when the file has no stored position.
  const qint64 left = WindowCenterHorz() - 275;
  const qint64 top = WindowCenterVert() - 325;
  WindowLeft = lookupInteger(Data, "WindowLeft", left > 0 ? left : 10);
  WindowTop = lookupInteger(Data, "WindowTop", top > 0 ? top : 10);
}

// ---- writing ----

void MySettings::UpdateSettings() {
  // Every field is written on each save and replaces the document's value. Number texts are read
  // in the current locale, so a German "0,25" is stored as 0.25, and an unreadable text is stored
  // as 0.
  Data["Language"] = utf8(Language);
  Data["FirstStart"] = FirstStart;
  Data["SettingsSaveAtExit"] = SettingsSaveAtExit;
  Data["Metric"] = Metric;
  Data["LastCheckForUpdate"] = utf8(LastCheckForUpdate);
  Data["UpdateCheckPeriod"] = UpdateCheckPeriod;
  Data["MessageCHMshown"] = MessageCHMshown;
  Data["CHMviewerPresent"] = CHMviewerPresent;
  Data["D1"] = localeNumber(D1);
  Data["D2"] = localeNumber(D2);
  Data["Height"] = localeNumber(Height);
  Data["Length"] = localeNumber(Length);
  Data["Thickness"] = localeNumber(Thickness);
  Data["dZ"] = localeNumber(dZ);
  Data["Emod"] = localeNumber(Emod);
  Data["MaxStress"] = localeNumber(MaxStress);
  Data["SelectedMaterial"] = SelectedMaterial;
  Data["WindowLeft"] = WindowLeft;
  Data["WindowTop"] = WindowTop;
}
