#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class RWfiles;

// The process-wide settings store. One object, created on first request,
// holds every user setting as a typed field together with the settings
// document `Data`, from which the fields are read and into which they are
// written back. It also decides where the program keeps its own files (the
// portable "Data" folder beside the program when that holds "Portable.dat",
// else the per-user folder) and hands that folder to RWfiles::sFilePath.
//
// The settings file "Orvalin.ini" is the expanded JSON text of `Data`; a saved
// hinge file is the same document.
//
// The eight input fields (D1 ... MaxStress) hold their numbers in one form
// only: plain digits with "." as decimal separator, as read from the file.
// A text typed in the current locale enters through SetInputFromFieldText.
class MySettings {
 public:
  using Document = nlohmann::ordered_json;

  // Deepest nesting a settings or hinge text may have. The program needs two
  // levels; the rest leaves room for keys of other programs. A deeper text is
  // refused before it is parsed, so neither reading nor writing a document
  // can recurse without bound.
  static constexpr int kMaxDepth = 8;

  // A settings or hinge text that is not a JSON object.
  class JSONException : public std::runtime_error {
   public:
    // What is wrong with the text, in words the user's note can give.
    enum class Fault { NotADocument, NestedTooDeeply, NumberOutOfRange, NulCharacter };
    explicit JSONException(const std::string& what, Fault fault = Fault::NotADocument)
        : std::runtime_error(what), mFault(fault) {}
    Fault fault() const { return mFault; }

   private:
    Fault mFault;
  };

  static MySettings& getInstance();

  virtual ~MySettings() = default;
  MySettings(const MySettings&) = delete;
  MySettings& operator=(const MySettings&) = delete;

  // Locates the settings folder, reads "Orvalin.ini" and fills every field.
  // A missing or blank file gives the read defaults.
  //
  // A file that ParseDocument refuses (not a JSON object, nested deeper than
  // kMaxDepth, a number beyond the range of a double, a NUL character) is
  // kept aside under the first free name of "Orvalin.ini.bad",
  // "Orvalin.ini.bad.1", ... and taken away; a Globals::CautionException
  // whose message gives the fault (FaultText), says that every setting is at
  // its default and tells the user that name passes to the caller, whose
  // handler shows it (a note, no error report); fields and `Data` then keep
  // their previous values. When no copy can be made, the message says why
  // and the file stays where it is; a settings path that cannot be read at
  // all (a pipe, a folder, no permission) gets the same message at once, and
  // the read defaults are used, without a first start.
  // In both cases SaveSettingsText refuses to replace that file for the rest
  // of the run, and later reads in the run take it as absent.
  virtual void Initialize();

  // Copies the fields into `Data`, in a fixed key order; keys already in the
  // document keep their place, unknown keys stay. An input is written as the
  // number its text holds ("." as decimal separator): a whole number as an
  // integer (7), a fraction in the shortest form that reads back as the same
  // double (0.5); a text that is no number is written as 0.
  virtual void UpdateSettings();

  // Expanded (indented) JSON text of `Data`.
  QString DataText() const;

  // Expanded JSON text of any settings or hinge document: numbers as
  // UpdateSettings writes them. Raises JSONException for a document nested
  // deeper than kMaxDepth.
  static QString DocumentText(const Document& doc);

  // Sets one stored input (D1, Height, Emod, ...) from the text of its input
  // field, which is read in the current locale. A field text that still
  // shows the stored number as the window shows it (current locale, at most
  // seven decimals) leaves the stored text as it is, so an input the user did
  // not change goes back to the file exactly as it was read. A text that is
  // no number is stored as "0".
  static void SetInputFromFieldText(QString& input, const QString& fieldText);
  // Whether a field text shows the stored input as the window shows it
  // (current locale, at most seven decimals).
  static bool InputShownAs(const QString& input, const QString& fieldText);

  // Writes `text` as "Orvalin.ini" through `files`; false after a failed
  // write (told in `Language`). When this run found that file unreadable and could not
  // keep it aside, nothing is written and a message (in `Language`) says why.
  bool SaveSettingsText(::RWfiles& files, const QString& text);

  // The one way the settings file is written from the fields: UpdateSettings,
  // then SaveSettingsText of DataText() through `files`; false after a
  // reported failure or refusal. The first-start dialog and the tests call
  // it; the main window's closing prepares its text under its own error
  // location (OrvalinMain::NewSettingsData) and ends in SaveSettingsText.
  bool WriteSettings(::RWfiles& files);

  // WriteSettings through a file access of its own, with errors reported.
  bool WriteSettingsFile();

  static QString kSettingsFileName() { return QStringLiteral("Orvalin.ini"); }

  // The note of a settings file kept aside: %1 the fault (FaultText), %2 the
  // kept copy.
  static QString kSettingsFileKept(const QString& lang);
  // The fault of a text ParseDocument refuses, in a few words.
  static QString FaultText(JSONException::Fault fault, const QString& lang);
  static QString kNotASettingsDocument(const QString& lang);
  static QString kNestedTooDeeply(const QString& lang);
  static QString kNumberOutOfRange(const QString& lang);
  static QString kHoldsNulCharacter(const QString& lang);
  static QString kSettingsFileLeftAlone(const QString& lang);
  static QString kSettingsNotSaved(const QString& lang);

  // ---- the settings document ----
  // The fields of the keys; their initial values, and the values read when
  // the file lacks a key, are in one table (keyTable in MySettings.cpp).
  Document Data = Document::object();

  QString Language;
  bool FirstStart = false;
  bool SettingsSaveAtExit = false;
  bool Metric = false;
  QString D1;
  QString D2;
  QString Height;
  QString Length;
  QString Thickness;
  QString dZ;
  QString Emod;
  QString MaxStress;
  qint64 SelectedMaterial = 0;
  // The selected material's name and code ("" for none). They find the
  // material again in a list written in another order since; the place
  // above stays for the files of older versions.
  QString SelectedMaterialName;
  QString SelectedMaterialCode;
  qint64 WindowLeft = 0;
  qint64 WindowTop = 0;
  bool MessageCHMshown = false;
  bool CHMviewerPresent = false;
  QString LastCheckForUpdate;
  qint64 UpdateCheckPeriod = 0;

  // Folder that holds the program (set by every Initialize).
  static QString AppPath;

  // ---- document helpers, also for hinge files ----
  // Parses a settings or hinge text: blank text gives an empty object; text
  // that is not a JSON object, is nested deeper than kMaxDepth, holds a
  // number beyond the range of a double or a NUL character anywhere raises
  // JSONException with that fault.
  static Document ParseDocument(const QString& text);
  // Tolerant lookups: a missing key, or a value of another JSON type, gives
  // the default; lookupNumberText also reads a string that holds a number
  // ("7.5", written by hand).
  static QString lookupText(const Document& doc, const char* key, const QString& fallback);
  static bool lookupBool(const Document& doc, const char* key, bool fallback);
  static qint64 lookupInteger(const Document& doc, const char* key, qint64 fallback);
  // A stored number as text with "." as decimal separator and no exponent.
  static QString lookupNumberText(const Document& doc, const char* key, const QString& fallback);

  // ---- test seams ----
  // Puts the single instance back into its initial state (and forgets AppPath).
  static void resetForTesting();
  // Size of the first display used for the default window position; an empty
  // optional measures the real display again.
  static void setScreenSizeForTesting(std::optional<QSize> size);

  // Where the size of the first display comes from; the window layer
  // installs the real one (no size: there is no display).
  using DisplaySizeSource = std::function<std::optional<QSize>()>;
  static void setDisplaySizeSource(DisplaySizeSource source);

 private:
  MySettings() { assignInitialValues(); }

  // One key of the settings file (see keyTable).
  struct KeyRow {
    const char* key;
    enum Kind { Text, Number, Flag, Integer } kind;
    QString MySettings::*text;  // Text, Number (digits with "." as decimal separator)
    bool MySettings::*flag;
    qint64 MySettings::*integer;
    const char* initial;
    const char* missing;  // nullptr: worked out when read
  };
  static const std::vector<KeyRow>& keyTable();
  void ReadKeys();
  static QString missingText(const KeyRow& row);
  qint64 missingInteger(const KeyRow& row);

  QString IniFileLocation();
  QString FullFilePathPort();
  QString FullFilePathNonP();
  void CreateNonPortableFolder();
  void SetAppPath();
  qint64 WindowCenterHorz();
  qint64 WindowCenterVert();
  void assignInitialValues();
  [[noreturn]] void keepUnreadableFile(const QString& path, const JSONException& fault);
  void leaveUnreadableFileAlone(const QString& path, const QString& reason);
  static QString leftAloneMessage(const QString& path, const QString& reason);
  static void tellUser(const QString& message, const QString& language);

  // The settings file this run found unreadable: later reads of the run take
  // it as absent; with a reason, it could not be kept aside and must not be
  // replaced.
  QString mUnreadablePath;
  QString mMustNotReplaceReason;
};
