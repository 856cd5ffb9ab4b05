#pragma once

#include <QString>

// Whole-file text access: named files in the settings folder and files the
// user picks in the save and open dialogs.
class RWfiles {
 public:
  virtual ~RWfiles() = default;

  // Settings folder shared by every RWfiles object; set by MySettings::Initialize.
  static QString sFilePath;

  // Text of the named file in the settings folder; "" when it is missing
  // (no message) or cannot be read (reported).
  virtual QString ReadFile(const QString& fileName);

  // Writes the named file in the settings folder atomically. Returns false
  // (after reporting) when the file could not be written; the old file then
  // stays as it was.
  virtual bool SaveFile(const QString& text, const QString& fileName);
};
