#include "core/MySettings.h"

#include <unistd.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "core/Globals.h"
#include "core/MyMessageBox.h"
#include "core/RWfiles.h"
#include "model/InputDisplay.h"
#include "platform/NumberFormat.h"
#include "platform/SystemEnvironment.h"
#include "platform/TextCatalogue.h"

QString MySettings::AppPath;

namespace {

std::optional<QSize>& screenSizeOverride() {
  static std::optional<QSize> size;
  return size;
}

MySettings::DisplaySizeSource& displaySizeSource() {
  static MySettings::DisplaySizeSource source;
  return source;
}

std::string utf8(const QString& text) { return text.toStdString(); }

bool flagOf(const char* text) { return qstrcmp(text, "true") == 0; }
qint64 integerOf(const char* text) { return QByteArray(text).toLongLong(); }

// A stored input text ("." as decimal separator) as a number; *ok false when
// it holds none (or one beyond the range of a double).
double storedNumber(const QString& text, bool* ok) {
  bool read = false;
  const double value = NumberFormat::parse(text, &read, QLocale::c());
  *ok = read && std::isfinite(value);
  return *ok ? value : 0.0;
}

// The one text form of a stored number: plain digits, "." as decimal
// separator, the shortest that reads back as the same double.
QString numberText(double value) {
  if (value == 0.0) return QStringLiteral("0");  // also -0
  return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// A whole number as a JSON integer, so the file says 7 rather than 7.0.
MySettings::Document jsonNumber(double value) {
  if (std::trunc(value) == value) {
    if (const std::optional<qint64> whole = NumberFormat::toInt64(value)) return static_cast<std::int64_t>(*whole);
  }
  return value;
}

// A stored input as the number written to the file; a text that is no
// number is written as 0, so the file is always complete and valid.
MySettings::Document inputNumber(const QString& text) {
  bool ok = false;
  return jsonNumber(storedNumber(text, &ok));
}

// Deepest nesting of brackets and braces outside strings, counted without
// recursion and given up as soon as it passes `limit`.
int nestingDepth(const std::string& text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

void appendIndent(std::string& out, int depth) { out.append(static_cast<std::size_t>(depth) * 2, ' '); }

void appendScalar(std::string& out, const MySettings::Document& value) {
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (!std::isfinite(number)) {
      out += "null";  // JSON has no infinities; the JSON library writes them so too
      return;
    }
    char digits[64];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    out.append(digits, result.ptr);
    return;
  }
  out += value.dump(-1, ' ', false, MySettings::Document::error_handler_t::replace);
}

// The expanded form of the JSON library (two blanks per level), with numbers
// in their shortest form. `depth` is bounded by kMaxDepth.
void appendValue(std::string& out, const MySettings::Document& value, int depth) {
  if (depth >= MySettings::kMaxDepth && value.is_structured()) {
    throw MySettings::JSONException("the document is nested too deeply to be written",
                                    MySettings::JSONException::Fault::NestedTooDeeply);
  }
  if (value.is_object() && !value.empty()) {
    out += "{\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (!first) out += ",\n";
      first = false;
      appendIndent(out, depth + 1);
      appendScalar(out, MySettings::Document(it.key()));
      out += ": ";
      appendValue(out, it.value(), depth + 1);
    }
    out += '\n';
    appendIndent(out, depth);
    out += '}';
  } else if (value.is_array() && !value.empty()) {
    out += "[\n";
    bool first = true;
    for (const auto& element : value) {
      if (!first) out += ",\n";
      first = false;
      appendIndent(out, depth + 1);
      appendValue(out, element, depth + 1);
    }
    out += '\n';
    appendIndent(out, depth);
    out += ']';
  } else {
    appendScalar(out, value);
  }
}

// First name of "<name>.bad", "<name>.bad.1", ... that nothing uses.
constexpr int kMaxKeptCopies = 1000;
QString keptCopyName(const QString& original, int number) {
  const QString bad = original + QStringLiteral(".bad");
  return number == 0 ? bad : bad + QLatin1Char('.') + QString::number(number);
}
bool nameIsFree(const QString& path) {
  const QFileInfo info(path);
  return !info.exists() && !info.isSymLink();
}

// Writes `bytes` under a new name that nothing uses yet; never replaces a
// file. Returns the name, or "" with the reason.
QString writeKeptCopy(const QString& original, const QByteArray& bytes, QString* reason) {
  const QFileInfo info(original);
  QTemporaryFile file(info.dir().filePath(info.fileName() + QStringLiteral(".keeping.XXXXXX")));
  if (!file.open()) {
    *reason = file.errorString();
    return QString();
  }
  // The copy is the user's file under another name, with its permissions.
  file.setPermissions(info.permissions());
  if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
    *reason = file.error() != QFileDevice::NoError ? file.errorString() : QString::fromLocal8Bit(std::strerror(errno));
    return QString();
  }
  for (int number = 0; number < kMaxKeptCopies; ++number) {
    const QString name = keptCopyName(original, number);
    if (!nameIsFree(name)) continue;
    // Renaming refuses an existing target, so a name taken meanwhile is
    // skipped rather than replaced.
    if (file.rename(name)) {
      file.setAutoRemove(false);  // it would otherwise take the kept copy along
      return name;
    }
  }
  *reason = QStringLiteral("no free name beside it (%1 to %2 are taken)")
                .arg(QFileInfo(keptCopyName(original, 0)).fileName(),
                     QFileInfo(keptCopyName(original, kMaxKeptCopies - 1)).fileName());
  return QString();
}

}  // namespace

MySettings& MySettings::getInstance() {
  static MySettings* instance = new MySettings();  // lives until the process ends
  return *instance;
}

void MySettings::assignInitialValues() {
  Data = Document::object();
  for (const KeyRow& row : keyTable()) {
    switch (row.kind) {
      case KeyRow::Text:
      case KeyRow::Number:
        this->*row.text = QString::fromLatin1(row.initial);
        break;
      case KeyRow::Flag:
        this->*row.flag = flagOf(row.initial);
        break;
      case KeyRow::Integer:
        this->*row.integer = integerOf(row.initial);
        break;
    }
  }
}

void MySettings::resetForTesting() {
  getInstance().assignInitialValues();
  getInstance().mUnreadablePath.clear();
  getInstance().mMustNotReplaceReason.clear();
  AppPath.clear();
}

void MySettings::setScreenSizeForTesting(std::optional<QSize> size) { screenSizeOverride() = size; }

void MySettings::setDisplaySizeSource(DisplaySizeSource source) { displaySizeSource() = std::move(source); }

// ---- document helpers ----

MySettings::Document MySettings::ParseDocument(const QString& text) {
  // The JSON reader would take a NUL for the end of the text and read only
  // what stands before it, so the rest would be lost at the next write; the
  // nesting scan would count on past it. Neither sees such a text.
  if (text.contains(QChar(u'\0'))) {
    throw JSONException("the text holds a NUL character", JSONException::Fault::NulCharacter);
  }
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return Document::object();
  const std::string bytes = utf8(trimmed);
  if (nestingDepth(bytes, kMaxDepth) > kMaxDepth) {
    throw JSONException("the text is nested deeper than " + std::to_string(kMaxDepth) + " levels",
                        JSONException::Fault::NestedTooDeeply);
  }
  Document doc;
  try {
    doc = Document::parse(bytes);
  } catch (const Document::out_of_range& error) {
    // The one range the reader checks: a number no double can hold (1e400).
    throw JSONException(error.what(), JSONException::Fault::NumberOutOfRange);
  } catch (const Document::exception& error) {
    throw JSONException(std::string("the text is not valid JSON: ") + error.what());
  }
  if (!doc.is_object()) throw JSONException("the text is not a JSON object");
  return doc;
}

QString MySettings::lookupText(const Document& doc, const char* key, const QString& fallback) {
  const auto it = doc.find(key);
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
    return value > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()) ? fallback
                                                                                  : static_cast<qint64>(value);
  }
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_number_float()) {
    // A whole number written with a fraction part; truncated toward zero.
    return NumberFormat::toInt64(it->get<double>()).value_or(fallback);
  }
  return fallback;
}

QString MySettings::lookupNumberText(const Document& doc, const char* key, const QString& fallback) {
  const auto it = doc.find(key);
  if (it == doc.end()) return fallback;
  if (it->is_number_unsigned()) return QString::number(it->get<std::uint64_t>());
  if (it->is_number_integer()) return QString::number(it->get<std::int64_t>());
  bool ok = false;
  double value = 0.0;
  if (it->is_number_float()) {
    value = it->get<double>();
    ok = std::isfinite(value);  // a number too large for a double reads as infinity
  } else if (it->is_string()) {
    value = storedNumber(QString::fromStdString(it->get<std::string>()), &ok);
  }
  return ok ? numberText(value) : fallback;
}

QString MySettings::DocumentText(const Document& doc) {
  std::string out;
  appendValue(out, doc, 0);
  return QString::fromStdString(out);
}

QString MySettings::DataText() const { return DocumentText(Data); }

bool MySettings::InputShownAs(const QString& input, const QString& fieldText) {
  bool ok = false;
  const double stored = storedNumber(input, &ok);
  return ok && fieldText == InputDisplay::StoredNumberText(stored);
}

void MySettings::SetInputFromFieldText(QString& input, const QString& fieldText) {
  if (InputShownAs(input, fieldText)) return;
  // The input fields' own reading, so the file stores the number that was
  // calculated with (digit grouping refused: "1.000" in German is not 1000).
  bool ok = false;
  const double typed = NumberFormat::parse(fieldText.trimmed(), &ok);
  input = ok && std::isfinite(typed) ? numberText(typed) : QStringLiteral("0");
}

QString MySettings::kSettingsFileKept(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("MySettings",
                   "The settings file could not be read. %1\rEvery setting is back at its default.\r\rThe file was "
                   "kept as:\r%2",
                   "kSettingsFileKept"),
      lang);
}
QString MySettings::kNotASettingsDocument(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("MySettings", "It is not a settings document.", "kNotASettingsDocument"),
                             lang);
}
QString MySettings::kNestedTooDeeply(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("MySettings", "It is nested too deeply.", "kNestedTooDeeply"), lang);
}
QString MySettings::kNumberOutOfRange(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("MySettings", "It holds a number out of range.", "kNumberOutOfRange"), lang);
}
QString MySettings::kHoldsNulCharacter(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("MySettings", "It holds a NUL character.", "kHoldsNulCharacter"), lang);
}
QString MySettings::FaultText(JSONException::Fault fault, const QString& lang) {
  switch (fault) {
    case JSONException::Fault::NestedTooDeeply:
      return kNestedTooDeeply(lang);
    case JSONException::Fault::NumberOutOfRange:
      return kNumberOutOfRange(lang);
    case JSONException::Fault::NulCharacter:
      return kHoldsNulCharacter(lang);
    case JSONException::Fault::NotADocument:
      break;
  }
  return kNotASettingsDocument(lang);
}
QString MySettings::kSettingsFileLeftAlone(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("MySettings",
                   "The settings file could not be read and could not be kept aside. Every setting is back at its "
                   "default; the file stays as it is, and the settings of this session will not be saved.",
                   "kSettingsFileLeftAlone"),
      lang);
}
QString MySettings::kSettingsNotSaved(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("MySettings",
                   "The settings were not saved, so that the settings file that could not be read stays as it is.",
                   "kSettingsNotSaved"),
      lang);
}

void MySettings::tellUser(const QString& message, const QString& language) {
  MyMessageBox box;
  box.Language = language;
  box.ShowMsg(message, QStringLiteral("CautionIcon"), MyMessageBox::kOK(language));
}

QString MySettings::leftAloneMessage(const QString& path, const QString& reason) {
  // Before the file is read the language is not known: the system's.
  return kSettingsFileLeftAlone(QString()) + QStringLiteral("\r\r") + QDir::toNativeSeparators(path) +
         QStringLiteral("\r") + reason;
}

void MySettings::leaveUnreadableFileAlone(const QString& path, const QString& reason) {
  mUnreadablePath = path;
  mMustNotReplaceReason = reason;
  tellUser(leftAloneMessage(path, reason), QString());
}

bool MySettings::SaveSettingsText(::RWfiles& files, const QString& text) {
  if (!mMustNotReplaceReason.isEmpty()) {
    tellUser(kSettingsNotSaved(Language) + QStringLiteral("\r\r") + QDir::toNativeSeparators(mUnreadablePath) +
                 QStringLiteral("\r") + mMustNotReplaceReason,
             Language);
    return false;
  }
  return files.SaveFile(text, kSettingsFileName(), Language);
}

bool MySettings::WriteSettings(::RWfiles& files) {
  UpdateSettings();
  return SaveSettingsText(files, DataText());
}

bool MySettings::WriteSettingsFile() {
  return Globals::Handled<bool>(
      QStringLiteral("MySettings.WriteSettingsFile"),
      [&](int&) {
        RWfiles files;
        return WriteSettings(files);
      },
      false);
}

// ---- the keys ----

// Every key of the settings file once: its field, the value a new settings
// object starts with, and the value read when the file lacks the key (or
// holds another type); no missing value means it is worked out when read.
// UpdateSettings writes the keys in this order.
const std::vector<MySettings::KeyRow>& MySettings::keyTable() {
  using M = MySettings;
  static const std::vector<KeyRow> rows = {
      {"Language", KeyRow::Text, &M::Language, nullptr, nullptr, "en", "en"},
      {"FirstStart", KeyRow::Flag, nullptr, &M::FirstStart, nullptr, "true", "true"},
      {"SettingsSaveAtExit", KeyRow::Flag, nullptr, &M::SettingsSaveAtExit, nullptr, "true", "false"},
      {"Metric", KeyRow::Flag, nullptr, &M::Metric, nullptr, "true", "true"},
      {"LastCheckForUpdate", KeyRow::Text, &M::LastCheckForUpdate, nullptr, nullptr, "", nullptr},
      {"UpdateCheckPeriod", KeyRow::Integer, nullptr, nullptr, &M::UpdateCheckPeriod, "7", "30"},
      {"MessageCHMshown", KeyRow::Flag, nullptr, &M::MessageCHMshown, nullptr, "false", "false"},
      {"CHMviewerPresent", KeyRow::Flag, nullptr, &M::CHMviewerPresent, nullptr, "false", "false"},
      {"D1", KeyRow::Number, &M::D1, nullptr, nullptr, "7", "0"},
      {"D2", KeyRow::Number, &M::D2, nullptr, nullptr, "7", "0"},
      {"Height", KeyRow::Number, &M::Height, nullptr, nullptr, "0.5", "0"},
      {"Length", KeyRow::Number, &M::Length, nullptr, nullptr, "30", "0"},
      {"Thickness", KeyRow::Number, &M::Thickness, nullptr, nullptr, "20", "0"},
      {"dZ", KeyRow::Number, &M::dZ, nullptr, nullptr, "0.25", "0"},
      {"Emod", KeyRow::Number, &M::Emod, nullptr, nullptr, "200", "0"},
      {"MaxStress", KeyRow::Number, &M::MaxStress, nullptr, nullptr, "1360", "0"},
      {"SelectedMaterial", KeyRow::Integer, nullptr, nullptr, &M::SelectedMaterial, "1", "-1"},
      {"SelectedMaterialName", KeyRow::Text, &M::SelectedMaterialName, nullptr, nullptr, "", ""},
      {"SelectedMaterialCode", KeyRow::Text, &M::SelectedMaterialCode, nullptr, nullptr, "", ""},
      {"WindowLeft", KeyRow::Integer, nullptr, nullptr, &M::WindowLeft, "100", nullptr},
      {"WindowTop", KeyRow::Integer, nullptr, nullptr, &M::WindowTop, "100", nullptr},
  };
  return rows;
}

// ---- locating the settings folder ----

void MySettings::SetAppPath() {
  const QString folder = SystemEnvironment::programFolder();
  if (folder.isEmpty()) throw Globals::NilObjectException("the program folder is unknown");
  AppPath = QDir::toNativeSeparators(folder);
}

QString MySettings::FullFilePathPort() {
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

// A folder the system will not create (a home the user may not write in) is
// no fault of the program: there is then nothing to read, and each save into
// it tells the file and the system's reason (RWfiles::SaveFile).
void MySettings::CreateNonPortableFolder() {
  const QString path = FullFilePathNonP();
  if (QFileInfo(path).isDir()) return;
  QDir().mkpath(path);
}

QString MySettings::IniFileLocation() {
  return Globals::Handled<QString>(QStringLiteral("MySettings.IniFileLocation"), [&](int& progress) {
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
  const QString path = RWfiles::sFilePath.isEmpty() ? QString()
                                                    : QDir(RWfiles::sFilePath).filePath(kSettingsFileName());
  QString text;
  // A file this run already found unreadable is not read (nor reported) again.
  if (path.isEmpty() || path != mUnreadablePath) {
    QString failure;
    text = files.ReadFile(kSettingsFileName(), &failure);
    // A link that leads nowhere is no file to read either, and must not be
    // replaced through.
    const QFileInfo info(path);
    if (failure.isEmpty() && !path.isEmpty() && !info.exists() && info.isSymLink())
      failure = RWfiles::kLinkToNothing(QString());
    // Told once, in plain words: the path and the reason say all there is.
    if (!failure.isEmpty()) leaveUnreadableFileAlone(path, failure);
  }
  Document loaded;
  try {
    loaded = ParseDocument(text);
  } catch (const JSONException& error) {
    keepUnreadableFile(path, error);  // throws
  }
  Data = std::move(loaded);
  ReadKeys();
  // Choices made in the first-start dialog could not be saved over a file
  // that must stay as it is.
  if (!mMustNotReplaceReason.isEmpty()) FirstStart = false;
}

// Keeps an unreadable settings file under a new name beside it and takes the
// original away, so nothing ever overwrites what the user may want back and
// the broken file is told only once. When no copy can be made, the original
// stays and is never replaced in this run. Always raises the
// Globals::CautionException that tells the user which of the two happened
// (a JSONException when there is no settings folder to name).
void MySettings::keepUnreadableFile(const QString& path, const JSONException& fault) {
  const QString name = kSettingsFileName();
  if (path.isEmpty()) throw JSONException(name.toStdString() + ": " + fault.what(), fault.fault());
  QString reason;
  QFile in(path);
  QByteArray bytes;
  if (in.open(QIODevice::ReadOnly)) {
    bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) reason = in.errorString();
    in.close();
  } else {
    reason = in.errorString();
  }
  const QString kept = reason.isEmpty() ? writeKeptCopy(path, bytes, &reason) : QString();
  if (kept.isEmpty()) {
    mUnreadablePath = path;
    mMustNotReplaceReason = reason;
    throw Globals::CautionException(leftAloneMessage(path, reason));
  }
  // Should the original stay (a folder that refuses it), later reads of the
  // run leave it alone; the kept copy makes replacing it safe.
  if (!QFile::remove(path)) mUnreadablePath = path;
  // Before the file is read the language is not known: the system's.
  throw Globals::CautionException(
      kSettingsFileKept(QString()).arg(FaultText(fault.fault(), QString()), QDir::toNativeSeparators(kept)));
}

void MySettings::ReadKeys() {
  for (const KeyRow& row : keyTable()) {
    switch (row.kind) {
      case KeyRow::Text:
        this->*row.text = lookupText(Data, row.key, missingText(row));
        break;
      case KeyRow::Number:
        this->*row.text = lookupNumberText(Data, row.key, missingText(row));
        break;
      case KeyRow::Flag:
        this->*row.flag = lookupBool(Data, row.key, flagOf(row.missing));
        break;
      case KeyRow::Integer:
        this->*row.integer = lookupInteger(Data, row.key, missingInteger(row));
        break;
    }
  }
}

// The defaults that depend on the day and the display.
QString MySettings::missingText(const KeyRow& row) {
  if (row.missing) return QString::fromLatin1(row.missing);
  return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));  // LastCheckForUpdate
}

qint64 MySettings::missingInteger(const KeyRow& row) {
  if (row.missing) return integerOf(row.missing);
  // The window's place: centred on the first display, at least 10 pixels in.
  const qint64 place = row.integer == &MySettings::WindowLeft ? WindowCenterHorz() - 275 : WindowCenterVert() - 325;
  return place > 0 ? place : 10;
}

namespace {
QSize firstDisplaySize() {
  if (screenSizeOverride()) return *screenSizeOverride();
  const std::optional<QSize> size = displaySizeSource() ? displaySizeSource()() : std::nullopt;
  if (!size) throw Globals::NilObjectException("there is no display");
  return *size;
}
}  // namespace

qint64 MySettings::WindowCenterHorz() { return firstDisplaySize().width() / 2; }

qint64 MySettings::WindowCenterVert() { return firstDisplaySize().height() / 2; }

// ---- writing ----

void MySettings::UpdateSettings() {
  for (const KeyRow& row : keyTable()) {
    switch (row.kind) {
      case KeyRow::Text:
        Data[row.key] = utf8(this->*row.text);
        break;
      case KeyRow::Number:
        Data[row.key] = inputNumber(this->*row.text);
        break;
      case KeyRow::Flag:
        Data[row.key] = this->*row.flag;
        break;
      case KeyRow::Integer:
        Data[row.key] = this->*row.integer;
        break;
    }
  }
}
