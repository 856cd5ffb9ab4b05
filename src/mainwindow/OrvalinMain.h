#pragma once

#include <QMainWindow>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "common/MyBaseWindow.h"
#include "model/HingeInputSource.h"
#include "model/Units.h"

class QAction;
class QFocusEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class MainMenuBar;
class MyDesktopListBox;
class MySettings;
class NumTextField;
class ResultTextField;
class NumTextFieldDimension;
class NumTextFieldYieldStress;
class NumTextFieldYoungsMod;
class PictureCanvas;
class ResultTextFieldForce;
class ResultTextFieldRotation;
class ResultTextFieldStiffness;
class ResultTextFieldStress;
class theHinge;
class UpdateCheck;
enum class ReleaseCheckOutcome;
namespace DesignReport {
struct Texts;
}

// The program's one main window.
//
// Constructing it lays the window out (a fixed 600 x 657 client area below
// the shared menu bar), creates all 69 controls in their design state and
// registers the menu handlers; it does not read or write any settings. Open()
// is the separate, one-time step that runs the opening and shows the window.
// The rest of the program reaches the window through instance().
//
// Every control is a child widget whose objectName is the control's name and
// a public member pointer of the same name. The elements of the four label
// sets (lblMpa, lblN_m, lblNm_rad, lblMM) share their set's name and carry
// their element number in the dynamic property "index". A control inside a
// group box is a child of that group box.
class OrvalinMain : public QMainWindow, public MyBaseWindow, public HingeInputSource {
  Q_OBJECT

 public:
  // Size of the client area below the menu bar.
  static constexpr int kFormWidth = 600;
  static constexpr int kFormHeight = 657;

  // Builds the window in its design state, not yet shown.
  explicit OrvalinMain(QWidget* parent = nullptr);
  ~OrvalinMain() override;

  // The live main window; when none exists it creates one (deleted again when
  // it closes) and opens it. A window under construction already counts.
  static OrvalinMain* instance();

  // Runs the opening once and shows the window; later calls only show it.
  void Open();
  bool isOpened() const { return mOpened; }

  QWidget* asWidget() override { return this; }

  // The area that holds the controls; control positions are relative to it.
  QWidget* form() const { return mForm; }

  // The control of that name (and element number for a label set), or
  // nullptr.
  QWidget* control(const QString& name, int index = -1) const;

  // The entry of that name in this window's menu bar; throws
  // Globals::NilObjectException when the window has no menu bar or the bar
  // has no such entry.
  QAction* menuItem(const QString& name) const;

  // Puts every caption, tooltip and menu text of the window into the current
  // language (MyBaseWindow::Language) and shows its flag on the Language menu.
  // Errors are reported as "OrvalinMain.SetLanguage"; texts set before the
  // error keep their new wording.
  void SetLanguage();

  // HingeInputSource: the eight inputs in SI units, read from their fields.
  double UserInputD1() const override;
  double UserInputD2() const override;
  double UserInputDZ() const override;
  double UserInputH() const override;
  double UserInputL() const override;
  double UserInputT() const override;
  double UserInputEmod() const override;
  double UserInputYieldStress() const override;

  // ---- Localised constants ("OrvalinMain.k...") ----
  static QString kStiffness(const QString& lang);
  static QString kForce(const QString& lang);
  static QString kStress(const QString& lang);
  static QString kSendMail(const QString& lang);
  static QString kGotoWebsite(const QString& lang);
  static QString kCalculate(const QString& lang);
  static QString kShortcutSpace(const QString& lang);
  static QString kSaveConfig(const QString& lang);
  static QString kLoadConfig(const QString& lang);
  static QString kSettings(const QString& lang);
  static QString kFullHelp(const QString& lang);
  static QString kCopyToClipboard(const QString& lang);
  static QString kWebsite(const QString& lang);
  static QString kHelp(const QString& lang);
  static QString kFile(const QString& lang);
  static QString kLanguage(const QString& lang);
  static QString kRotation(const QString& lang);
  static QString kDeflection(const QString& lang);
  static QString kLength(const QString& lang);
  static QString kThickness(const QString& lang);
  static QString kHeight(const QString& lang);
  static QString kMakeDocument(const QString& lang);
  static QString kDesign(const QString& lang);
  static QString kEspagnol(const QString& lang);
  static QString kWebAddress(const QString& lang);
  static QString kLoadExample(const QString& lang);
  static QString kLoadExampleToolTip(const QString& lang);
  static QString kClearInput(const QString& lang);
  static QString kInvalidFlexure(const QString& lang);
  static QString kCHMViewerInstalled(const QString& lang);
  static QString kDonate(const QString& lang);
  static QString kDonateAddress(const QString& lang);
  static QString kYouHaveTheLatestVersion(const QString& lang);
  static QString kNewVersionGoToTheDownloadPage(const QString& lang);
  static QString kCheck4Updates(const QString& lang);
  static QString kNever(const QString& lang);
  static QString kWeekly(const QString& lang);
  static QString kMonthly(const QString& lang);
  static QString kCheckNow(const QString& lang);
  static QString kUpdateCheck(const QString& lang);
  static QString kAbout(const QString& lang);
  static QString kVersion(const QString& lang);
  static QString kReleaseDate(const QString& lang);
  static QString kCopyright(const QString& lang);
  static QString kHomepage(const QString& lang);
  // Refusals of a hinge file that cannot be loaded, each naming the file:
  // kNotAHingeFile %1 the file; kHingeFileBadValue %1 the key, %2 the file;
  // kHingeFileUnreadable %1 the file, %2 the reason.
  static QString kNotAHingeFile(const QString& lang);
  static QString kHingeFileBadValue(const QString& lang);
  static QString kHingeFileUnreadable(const QString& lang);

  // The design report of what the window shows now; "" when it could not be
  // built (the failure is reported).
  QString Design4DocText();
  // A block heading of the report: the caption and its colon (French puts a
  // space before the colon).
  static QString kReportHeading(const QString& lang);
  // The report's three block headings in this language: material, input,
  // results, each with its colon.
  static QStringList ReportHeadings(const QString& lang);

  // The maker's copyright line at the bottom of the window (a fixed text).
  static QString CopyrightLine();
  // The seven lines of the about box.
  static QString AboutText(const QString& lang);

  // ---- Controls, in creation order ----
  QGroupBox* grpMaterial = nullptr;
  NumTextFieldYoungsMod* txtEmod = nullptr;
  NumTextFieldYieldStress* txtMaxS = nullptr;
  QPushButton* cmdMaterial = nullptr;
  QLabel* lblGpa = nullptr;
  std::array<QLabel*, 2> lblMpa{};  // 0: txtMaxS, 1: ResultStress
  QLabel* lblEmod = nullptr;
  QLabel* lblMaxS = nullptr;
  MyDesktopListBox* lstMat = nullptr;
  QGroupBox* grpResults = nullptr;
  QGroupBox* grpStiffness = nullptr;
  std::array<QLabel*, 3> lblNm_rad{};  // ResultCxx, ResultCyy, ResultCzz
  QLabel* lblCzz = nullptr;
  QLabel* lblCyy = nullptr;
  QLabel* lblCxx = nullptr;
  std::array<QLabel*, 4> lblN_m{};  // ResultCx, ResultCy, ResultCz, ResultCs
  QLabel* lblCz = nullptr;
  QLabel* lblCy = nullptr;
  QLabel* lblCx = nullptr;
  QLabel* lblCs = nullptr;
  ResultTextFieldStiffness* ResultCs = nullptr;
  ResultTextFieldStiffness* ResultCz = nullptr;
  ResultTextFieldStiffness* ResultCy = nullptr;
  ResultTextFieldStiffness* ResultCx = nullptr;
  ResultTextFieldStiffness* ResultCxx = nullptr;
  ResultTextFieldStiffness* ResultCzz = nullptr;
  ResultTextFieldStiffness* ResultCyy = nullptr;
  QLabel* lblNonValidFlexure = nullptr;
  QLabel* lblForce = nullptr;
  QLabel* lblStress = nullptr;
  ResultTextFieldForce* ResultForce = nullptr;
  ResultTextFieldStress* ResultStress = nullptr;
  QLabel* lblN = nullptr;
  QLabel* lblmrad = nullptr;
  QLabel* lblRotation = nullptr;
  ResultTextFieldRotation* ResultRotation = nullptr;
  PictureCanvas* cnvVariables = nullptr;
  QLabel* lblCopyright = nullptr;
  PictureCanvas* cnvWeb = nullptr;
  PictureCanvas* cnvMail = nullptr;
  QGroupBox* grpDimensions = nullptr;
  QLabel* lblD1 = nullptr;
  QLabel* lblL = nullptr;
  QLabel* lblT = nullptr;
  QLabel* lblD2 = nullptr;
  QLabel* lblH = nullptr;
  QLabel* lblDZ = nullptr;
  std::array<QLabel*, 6> lblMM{};  // txtD1, txtD2, txtH, txtT, txtL, txtDZ
  NumTextFieldDimension* txtD1 = nullptr;
  NumTextFieldDimension* txtD2 = nullptr;
  NumTextFieldDimension* txtH = nullptr;
  NumTextFieldDimension* txtT = nullptr;
  NumTextFieldDimension* txtL = nullptr;
  NumTextFieldDimension* txtDZ = nullptr;
  QPushButton* cmdExit = nullptr;
  QToolButton* cmdCalculate = nullptr;  // the bevel button: keeps its own font
  QPushButton* cmdClearAllInput = nullptr;
  QPushButton* cmdLoadExample = nullptr;

  // ---- Window state ----
  bool bDoCalculations = false;  // a space bar released in an input field may calculate
  qint64 UpdCheckPeriod = 7;     // days between update checks, -1 = never

 protected:
  // The opening's own work, run once by Open() before the window is shown.
  virtual void Event_Opening();

  // Control events.
  virtual void txtEmod_TextChanged();
  virtual void txtEmod_KeyUp(int key);
  virtual void txtMaxS_TextChanged();
  virtual void cmdMaterial_Pressed();
  virtual void lstMat_SelectionChanged();
  virtual bool lstMat_RowComparison(int row1, int row2, int column, int& result);
  virtual bool cnvWeb_MouseDown(int x, int y);
  virtual void cnvWeb_MouseEnter();
  virtual void cnvWeb_MouseExit();
  virtual void cnvMail_MouseEnter();
  virtual void cnvMail_MouseExit();
  virtual bool cnvMail_MouseDown(int x, int y);
  virtual void txtD1_TextChanged();
  virtual void txtD1_KeyUp(int key);
  virtual void txtD2_TextChanged();
  virtual void txtD2_KeyUp(int key);
  virtual void txtH_TextChanged();
  virtual void txtH_KeyUp(int key);
  virtual void txtT_TextChanged();
  virtual void txtT_KeyUp(int key);
  virtual void txtL_TextChanged();
  virtual void txtL_KeyUp(int key);
  virtual void txtDZ_TextChanged();
  virtual void txtDZ_KeyUp(int key);
  virtual void cmdExit_Pressed();
  virtual void cmdCalculate_Pressed();
  virtual void cmdClearAllInput_Pressed();
  virtual void cmdLoadExample_Pressed();

  // Menu actions; each returns true when it handled the choice.
  virtual bool _hlpQuickHelp_Action();
  virtual bool _hlpFullHelp_Action();
  virtual bool _MyEditCopy_Action();
  virtual bool _FileSaveConfig_Action();
  virtual bool _FileLoadConfig_Action();
  virtual bool _SettingsSaveAtExit_Action();
  virtual bool _SettingsDutch_Action();
  virtual bool _SettingsEnglish_Action();
  virtual bool _SettingsImperial_Action();
  virtual bool _SettingsMetric_Action();
  virtual bool _SettingsGerman_Action();
  virtual bool _SettingsFrench_Action();
  virtual bool _HelpWebsite_Action();
  virtual bool _HelpMail_Action();
  virtual bool _MakeDocument_Action();
  virtual bool _SettingsSpanish_Action();
  virtual bool _SettingsCHMViewerInstalled_Action();
  virtual bool _HelpDonate_Action();
  virtual bool _HelpCheckforUpdate_Action();
  virtual bool _HelpAbout_Action();
  virtual bool _UpdateCheckWeekly_Action();
  virtual bool _UpdateCheckMonthly_Action();
  virtual bool _UpdateCheckNever_Action();
  virtual bool _UpdateCheckCheckNow_Action();

  // Sets the help launcher's HTML folder for the settings' language.
  void SetHtmlPath();

  // ---- Help, about box and links (src/help/OrvalinMainHelp.cpp) ----
  // Creates the window's help launcher (ShowHlp).
  void CreateHelpLauncher();
  // Opens a web address; a refused or failed hand-over is named in a caution.
  void OpenAddress(const QString& address);

  // ---- Release check (src/help/OrvalinMainUpdate.cpp) ----
  void ScheduledCheck4Update();
  void CheckVersion();
  void myURLConnection_ContentReceived(ReleaseCheckOutcome outcome);
  void EvaluateContent(ReleaseCheckOutcome outcome);
  QString DownloadPage() const;
  // Drops a running check, so that no answer comes while the window closes.
  void AbortUpdateCheck();
  // Check marks of the three period items for a stored period: every period
  // the schedule never checks on is Never.
  void MarkUpdatePeriod(qint64 storedPeriod);
  // A period item chosen: the window's period (as the menu knows it), the
  // marks and the stored setting.
  bool ChooseUpdatePeriod(qint64 menuPeriod, qint64 storedPeriod);
  // True when the user asked for the running check.
  bool ManualCheckNow = false;

  // ---- Calculation road (src/workflow/CalculationRoad.cpp) ----
  virtual void ShowResults();
  void ShowNilResult();
  // Turns Calculate off; a focus it held goes to the material list.
  void DisableCalculate();
  void CalculateIfShortcutSpacebar(int key);
  bool isValidResults() const;
  void SetResultColors();
  void SetMaxRotationColors();
  void SetMaxStressColor();
  // A key pressed in the window; never reports the key as handled.
  bool Event_KeyDown(const QString& keyText);
  // The space bar's way to Event_KeyDown: presses that no control took for
  // itself arrive here.
  void keyPressEvent(QKeyEvent* event) override;
  // Called first by eventFilter for the watched children: in the material
  // list the space bar is the window's key and nothing else, and held-down
  // space bars in the input fields repeat no calculation. True when the
  // event is used up.
  bool SpaceBarFilter(QObject* watched, QEvent* event);
  // The whole text that Qt selects in a text field the Tab key (or a
  // shortcut) brings the focus to is Qt's selection, not the user's, until
  // something changes it: a calculation drops it, so that Ctrl+C copies the
  // report, and typing there still replaces the value. A selection the user
  // made stays.
  void NoteSelectionByFocus(QObject* watched, const QFocusEvent* event);
  void FieldSelectionChanged(QLineEdit* field);
  void DropSelectionByFocus();
  // The model that ShowResults fills, created on first use.
  theHinge& Hinge();

  // ---- Unit systems (src/workflow/UnitSystems.cpp) ----
  void ApplyUnitLabels();
  void ApplyResultUnits();
  void ApplyInputFieldUnits();
  void ApplyResultFieldUnits();
  // The two unit actions: the chosen system with its check mark; relabels,
  // refills and reselects the material list and clears the results when the
  // system changes. Errors are reported under location; false then.
  bool ChooseUnitSystem(bool metric, const QString& location);
  // The stored modulus and stress (those asked for) become the values that
  // `row` of the material list shows: the stored material's own, after a
  // switch of units or an edit of that material.
  void StoreValuesOfRow(int row, bool modulus, bool stress);

  // ---- Opening, settings and closing (src/workflow/OpeningAndClosing.cpp) ----
  void InitSettings();
  void ShowFirstTimeWindow();
  void ApplySettings();
  void ApplyUserSettings();
  void ApplySavedInputValues();
  void ApplySavedMaterialValues();
  virtual void Event_Closing();
  void SaveConfiguration();
  QString NewSettingsData();
  void SetInputAsAllPrefs();
  void closeEvent(QCloseEvent* event) override;
  // The closing has run; later close requests do not run it again.
  bool mClosingDone = false;

  // ---- Design report (src/reports/OrvalinMainReports.cpp) ----
  virtual QString CreateDocumentText();
  // The texts of the report as the controls show them now.
  DesignReport::Texts ReportTexts() const;

  // ---- Material list of the main window (src/workflow/MaterialListbox.cpp) ----
  // Reads the list file into the list and selects the stored material.
  void LoadMaterialsToListbox();
  // The same, selecting the row rowToSelect gives.
  void LoadMaterialsToListbox(const std::function<int()>& rowToSelect);
  // The row of the material the settings store, found as a loaded hinge
  // file finds its own; -1 where the list does not hold it (or no settings).
  int StoredMaterialRow() const;

  // ---- Example and hinge files (src/workflow/Examples.cpp, HingeFiles.cpp) ----
  using ExampleValues = std::map<QString, double>;
  static ExampleValues MetricExample();
  static ExampleValues ImperialExample();
  void LoadFlexureExample();
  void SaveFlexure();
  void LoadFlexure();
  // The hinge file text of the current inputs and material, built from a
  // copy of the settings document: the settings object stays as it was.
  QString NewSettingsData(bool forHingeFile);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Construction steps.
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  void BindEvents();
  void SetTabOrder();
  void AddMenuHandlers();
  // In dark mode, the plates that keep the validity warning and the hinge
  // sketch readable on the dark background (part of the opening).
  void SetDarkModePlates();

  // Language switching (SetLanguage's parts).
  void SetLanguageMenuItems(const QString& code);
  void SetLanguageButtons(const QString& code);
  void SetLanguageMaterialItems(const QString& code);
  // A language action: makes code the current language and relabels.
  bool ChooseLanguage(const QString& code);

  // Ctrl+C: a selection in a focused text field is copied as such; anywhere
  // else the shortcut copies the report.
  bool CopyShortcut();
  // Whether a key that the focused control could claim goes to the menu's
  // shortcut instead: every key of the menu but the editing commands a text
  // field keeps (cut, paste, undo, redo, select all).
  bool MenuShortcutFirst(const QKeyEvent* key) const;

  MainMenuBar* menuBarOfWindow() const;

  QWidget* mForm = nullptr;

  // The eight inputs and the ten results, each once, for the steps that
  // treat them all alike (opening, closing, Clear Input, calculation,
  // colours, unit switch). Filled when the controls are created.
  struct InputRow {
    NumTextField* field;
    QString MySettings::*setting;  // the stored number, "." decimal
    Units::Quantity quantity;
  };
  struct ResultRow {
    ResultTextField* field;
    double (theHinge::*value)() const;
    Units::Quantity quantity;
  };
  std::array<InputRow, 8> mInputRows{};
  std::array<ResultRow, 10> mResultRows{};
  void CollectRows();
  bool mOpened = false;

  QString UnitDimension = QStringLiteral("mm");
  QString UnitForce;
  QString UnitLinearStiffness;
  QString UnitRotationStiffness;
  QString UnitStress;
  QString UnitYoungsMod = QStringLiteral("GPa");
  std::unique_ptr<theHinge> GatSchar;
  // The field holding Qt's own selection (see NoteSelectionByFocus); while
  // mSelectingByFocus, Qt is about to make it.
  QPointer<QLineEdit> mSelectionByFocus;
  bool mSelectingByFocus = false;
  // The results shown belong to the inputs (a calculation completed, no
  // input changed since).
  bool mResultsCurrent = false;
  std::shared_ptr<ShowHelp> mHelpLauncher;
  std::shared_ptr<UpdateCheck> myURLConnection;
};
