#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

// The process-wide settings store. One object, created on first request,
// holds every user setting as a typed field together with the settings
// document `Data`, from which the fields are read and into which they are
// written back. It also decides where the program keeps its own files (the
// portable "Data" folder beside the program when that holds "Portable.dat",
// else the per-user folder) and hands that folder to RWfiles::sFilePath.
//
// The settings file "Orvalin.ini" is the expanded JSON text of `Data`; a saved
// hinge file is the same document.
class MySettings {
 public:
  using Document = nlohmann::ordered_json;

  // A settings or hinge text that is not a JSON object.
  class JSONException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  static MySettings& getInstance();

  virtual ~MySettings() = default;
  MySettings(const MySettings&) = delete;
  MySettings& operator=(const MySettings&) = delete;

  // Locates the settings folder, reads "Orvalin.ini" and fills every field.
  // A missing or blank file gives the read defaults. A file that is not a
  // JSON object is kept as "Orvalin.ini.bad" (and no longer read) and a
  // JSONException passes to the caller, whose handler reports it; fields and
  // `Data` then keep their previous values.
  virtual void Initialize();

  // Copies the fields into `Data`, in a fixed key order; keys already in the
  // document keep their place, unknown keys stay. A number text that cannot be
  // read in the current locale is written as 0.
  virtual void UpdateSettings();

  // Expanded (indented) JSON text of `Data`.
  QString DataText() const;

  // UpdateSettings, then writes DataText() as "Orvalin.ini" in the settings
  // folder; false (after a report) when the write failed.
  bool WriteSettingsFile();

  static QString kSettingsFileName() { return QStringLiteral("Orvalin.ini"); }

  // ---- the settings document ----
  Document Data = Document::object();

  QString Language = QStringLiteral("en");
  bool FirstStart = true;
  bool SettingsSaveAtExit = true;
  bool Metric = true;
  QString D1 = QStringLiteral("7");
  QString D2 = QStringLiteral("7");
  QString Height = QStringLiteral("0.5");
  QString Length = QStringLiteral("30");
  QString Thickness = QStringLiteral("20");
  QString dZ = QStringLiteral("0.25");
  QString Emod = QStringLiteral("200");
  QString MaxStress = QStringLiteral("1360");
  qint64 SelectedMaterial = 1;
  qint64 WindowLeft = 100;
  qint64 WindowTop = 100;
  bool MessageCHMshown = false;
  bool CHMviewerPresent = false;
  QString LastCheckForUpdate;
  qint64 UpdateCheckPeriod = 7;

  // Folder that holds the program (set by every Initialize).
  static QString AppPath;

  // ---- document helpers, also for hinge files ----
  // Parses a settings or hinge text: blank text gives an empty object; text
  // that is not a JSON object raises JSONException.
  static Document ParseDocument(const QString& text);
  // Tolerant lookups: a missing key, or a value of another JSON type, gives
  // the default.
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

 private:
  MySettings() = default;

  QString IniFileLocation();
  QString FullFilePathPort();
  QString FullFilePathNonP();
  void CreateNonPortableFolder();
  void SetAppPath();
  void SetGeneral();
  void SetDimensions();
  void SetMaterialProperties();
  void SetwindowPosition();
  qint64 WindowCenterHorz();
  qint64 WindowCenterVert();
  void assignInitialValues();
};
