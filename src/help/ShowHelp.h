#pragma once

#include <QString>
#include <memory>

class MyMessageBox;
class MySettings;

// Full help: the help of the settings' language, installed beside the
// program in Help/EN or Help/NL. With a CHM viewer (the user said so once,
// or switched it in the Settings menu) the help file opens, otherwise the
// HTML entry page; both go to the desktop's opener as a plain path. A help
// file that is missing falls back to the HTML page, and a missing HTML page
// is named in a caution instead of opening nothing silently.
class ShowHelp {
 public:
  ShowHelp();
  virtual ~ShowHelp();
  ShowHelp(const ShowHelp&) = delete;
  ShowHelp& operator=(const ShowHelp&) = delete;

  // The help folder of the current language, ending in "/"; set by the main
  // window whenever its language is set.
  QString HtmlPath;

  // Full help in the language of the settings; asks the viewer question the
  // first time.
  virtual void Show();

  // The viewer question, the cautions, and the help folder of a language.
  static QString kCHMViewerLikeKchmviewerInstalled(const QString& lang);
  static QString kHelpPageMissing(const QString& lang);
  static QString HelpFolderName(const QString& language);
  static QString HelpFileName(const QString& language);
  static QString EntryPageName() { return QStringLiteral("index.html"); }

 private:
  void Initialize();
  void ShowHelpEnglish();
  void ShowHelpDutch();
  void ShowHelpLinux();
  void shCheckSetCHMmessageShown();
  void MakeSettingsForCHMviewer(const QString& answer);
  // Hands a local file to the desktop; a failure becomes a caution (the
  // one every opener of the program shows).
  void OpenLocal(const QString& path);
  QString QuestionLanguage() const;

  // The help file of the language chosen at the last full help.
  QString HelpPathFileCHM;
  MySettings* AllPrefs = nullptr;
  std::shared_ptr<MyMessageBox> MsgBox;
};
