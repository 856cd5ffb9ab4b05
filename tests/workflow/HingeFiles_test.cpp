#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "FileSystemTestSupport.h"
#include "LifecycleFixture.h"
#include "TestSupport.h"
#include "TextFit.h"
#include "core/FileDialogBackend.h"
#include "editor/EditMaterial.h"
#include "editor/MaterialTextField.h"
#include "widgets/DialogBackends.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"

namespace lifecycle {
namespace {

// ---- saving and loading ----

TEST_F(HingeFilesTest, SaveThenLoadGivesBackEveryInputAndTheMaterialInEveryLocale) {
  for (const char* locale : {"en_US", "de_DE", "nl_NL", "fr_FR", "es_ES"}) {
    SCOPED_TRACE(locale);
    TestSupport::ScopedLocale scoped(QString::fromLatin1(locale));
    writeIni(storedSettings());
    LifeWindow& w = restart();
    const QString sep = QLocale().decimalPoint();
    // A list sorted by the user: the material is stored by its place in the file.
    w.lstMat->setColumnSortDirection(0, Qt::DescendingOrder);
    w.lstMat->setSortingColumn(0);
    w.lstMat->Sort();
    w.lstMat->setListIndex(1);
    const QString material = w.lstMat->CellText(1, 1);
    QStringList typed = {
        QStringLiteral("7") + sep + QStringLiteral("5"),   QStringLiteral("8"),
        QStringLiteral("0") + sep + QStringLiteral("45"),  QStringLiteral("31"),
        QStringLiteral("19") + sep + QStringLiteral("25"), QStringLiteral("0") + sep + QStringLiteral("3")};
    QLineEdit* dimensions[] = {w.txtD1, w.txtD2, w.txtH, w.txtL, w.txtT, w.txtDZ};
    for (int i = 0; i < 6; ++i) dimensions[i]->setText(typed[i]);
    const QStringList before = inputs(w);
    save(w, "hinge.json");
    const MySettings::Document file = hingeFile("hinge.json");
    EXPECT_EQ(file["D1"], 7.5);
    EXPECT_EQ(file["D2"], 8);
    EXPECT_EQ(file["SelectedMaterial"], w.lstMat->RowTag(1));
    EXPECT_EQ(file.size(), storedSettings().size());  // the whole settings document

    w.cmdClearAllInput->click();
    w.lstMat->setListIndex(-1);
    load(w, path("hinge.json"));
    EXPECT_EQ(inputs(w), before);
    ASSERT_GE(w.lstMat->ListIndex(), 0);
    EXPECT_EQ(w.lstMat->CellText(w.lstMat->ListIndex(), 1), material);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(errorReports.empty());
  }
}

// Qt's own dialogs, as the user meets them: Return on the suggested name
// saves a hinge file that the Load dialog lists beside the other hinge
// files, and loads.
TEST_F(HingeFilesTest, ReturnOnTheSuggestedNameSavesAFileTheLoadDialogLists) {
  writeIni(storedSettings());
  LifeWindow& w = open();
  w.show();
  TestSupport::writeBytes(path("older.json"), "{\"D1\": 9}");
  TestSupport::writeBytes(path("notes"), "not a hinge file");
  w.txtD1->setText(QStringLiteral("12"));
  FileDialogBackend::setForTesting(&FileDialogBackend::showWithQFileDialog);
  const TestSupport::RunDays days;
  QString offered;
  TestSupport::whenModalShown<QFileDialog>([&](QFileDialog* dialog) {
    dialog->setDirectory(files.path());
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    offered = name->text();
    QTest::keyClick(name, Qt::Key_Return);
  });
  w.menuItem(QStringLiteral("FileSaveConfig"))->trigger();
  EXPECT_TRUE(days.containSuggestedName(offered)) << offered.toStdString();
  const QString saved = offered + QStringLiteral("json");
  ASSERT_EQ(QDir(files.path()).entryList({QStringLiteral("2*")}, QDir::Files), QStringList{saved});
  EXPECT_EQ(hingeFile(saved.toUtf8().constData())["D1"], 12);

  w.txtD1->setText(QStringLiteral("3"));
  QStringList listed;
  TestSupport::whenModalShown<QFileDialog>([&](QFileDialog* dialog) {
    // It opens where the file was saved; Qt reads the folder in the background.
    EXPECT_EQ(dialog->directory().absolutePath(), QDir(files.path()).absolutePath());
    auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    const auto shown = [view] {
      QStringList names;
      for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
      names.sort();
      return names;
    };
    for (int waited = 0; shown().size() < 2 && waited < 5000; waited += 20) QTest::qWait(20);
    listed = shown();
    const QModelIndexList found = view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                                                       saved, 1, Qt::MatchExactly);
    if (found.isEmpty()) {
      dialog->reject();
      return;
    }
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(found[0]).center());
    QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
  });
  w.menuItem(QStringLiteral("FileLoadConfig"))->trigger();
  EXPECT_EQ(listed, (QStringList{saved, QStringLiteral("older.json")}));
  EXPECT_EQ(w.txtD1->text(), QStringLiteral("12"));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(errorReports.empty());
}

// A name typed with a dot in it ("v2.1", "0.5 mm") gets ".json" like any
// other, so the Load dialog, which lists hinge files alone, lists it and
// loads it; a name that ends in ".json" in any case stays as typed.
TEST_F(HingeFilesTest, ATypedNameWithADotIsSavedAsAHingeFileTheLoadDialogListsAndLoads) {
  writeIni(storedSettings());
  LifeWindow& w = open();
  ASSERT_TRUE(TestSupport::showActive(&w));
  FileDialogBackend::setForTesting(&FileDialogBackend::showWithQFileDialog);
  const struct {
    const char* typed;
    const char* saved;
  } cases[] = {{"Design v2.1", "Design v2.1.json"},
               {"Hinge t=0.5 mm", "Hinge t=0.5 mm.json"},
               {"x.txt", "x.txt.json"},
               {"Upper.JSON", "Upper.JSON"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const QString folder = QDir(files.path()).filePath(QStringLiteral("case%1").arg(&c - cases));
    ASSERT_TRUE(QDir().mkpath(folder));
    w.txtD1->setText(QStringLiteral("12"));
    TestSupport::whenModalShown<QFileDialog>([&](QFileDialog* dialog) {
      dialog->setDirectory(folder);
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(name, QString::fromUtf8(c.typed));
      QTest::keyClick(name, Qt::Key_Return);
    });
    w.menuItem(QStringLiteral("FileSaveConfig"))->trigger();
    const QString saved = QString::fromUtf8(c.saved);
    ASSERT_EQ(QDir(folder).entryList(QDir::Files), QStringList{saved});

    w.txtD1->setText(QStringLiteral("3"));
    QStringList listed;
    TestSupport::whenModalShown<QFileDialog>([&](QFileDialog* dialog) {
      dialog->setDirectory(folder);
      auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
      const auto rows = [view] { return view->model()->rowCount(view->rootIndex()); };
      // Qt reads the folder in the background.
      for (int waited = 0; rows() < 1 && waited < 5000; waited += 20) QTest::qWait(20);
      for (int row = 0; row < rows(); ++row)
        listed.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
      if (listed != QStringList{saved}) {
        dialog->reject();
        return;
      }
      QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                        view->visualRect(view->model()->index(0, 0, view->rootIndex())).center());
      QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    w.menuItem(QStringLiteral("FileLoadConfig"))->trigger();
    EXPECT_EQ(listed, QStringList{saved});
    EXPECT_EQ(w.txtD1->text(), QStringLiteral("12"));
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(errorReports.empty());
}

TEST_F(HingeFilesTest, SavingChangesNothingThatClosingWrites) {
  MySettings::Document stored = storedSettings();
  stored["SettingsSaveAtExit"] = false;
  stored["Editor"] = "a key of a later version";
  writeIni(stored);
  LifeWindow& w = open();
  w.txtD1->setText(QStringLiteral("12"));
  w.lstMat->setListIndex(4);
  save(w, "hinge.json");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].mode, FileDialogRequest::Mode::Save);
  const MySettings::Document file = hingeFile("hinge.json");
  EXPECT_EQ(file["D1"], 12);
  EXPECT_EQ(file["SelectedMaterial"], 4);
  EXPECT_EQ(file["Editor"], "a key of a later version");

  // A cancelled save says so and writes nothing.
  chosen.reset();
  w.menuItem(QStringLiteral("FileSaveConfig"))->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], MyBaseWindow::kNothingSaved(QString()));
  EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList{QStringLiteral("hinge.json")});

  w.close();
  const MySettings::Document ini = readIni();
  EXPECT_EQ(ini["D1"], stored["D1"]);
  EXPECT_EQ(ini["SelectedMaterial"], -1);
}

// A place the system refuses is the user's to mend, not a fault of the
// program: a caution in the window's language names the file and the
// system's reason, nothing on disk changes, the window keeps its inputs, and
// no error report (with its offer to mail the maker) appears.
TEST_F(HingeFilesTest, ASaveTheSystemRefusesIsToldAndChangesNothing) {
  writeIni(storedSettings());
  LifeWindow& w = open();
  w.menuItem(QStringLiteral("SettingsDutch"))->trigger();
  w.txtD1->setText(QStringLiteral("12"));
  const QStringList shown = inputs(w);
  TestSupport::writeBytes(path("plain"), "x");
  ASSERT_TRUE(QDir().mkpath(path("folder.json")));
  TestSupport::writeBytes(path("old.json"), "{\"D1\": 3}");
  const struct {
    QString file;
    const char* reason;
    long long sizeLimit;  // 0: none
  } cases[] = {
      {path("plain") + QStringLiteral("/hinge.json"), "Not a directory", 0},
      {path("folder.json"), nullptr, 0},  // Qt's own words for a folder
      {QDir(files.path()).filePath(QString(300, QLatin1Char('n')) + QStringLiteral(".json")), "File name too long", 0},
      {files.path() + QString(QStringLiteral("/") + QString(250, QLatin1Char('d'))).repeated(20) +
           QStringLiteral("/hinge.json"),
       "File name too long", 0},
      {path("old.json"), "File too large", 64},  // the disk fills up while it is written
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.left(80).toStdString());
    messages.clear();
    chosen = c.file;
    {
      std::optional<TestSupport::ScopedFileSizeLimit> full;
      if (c.sizeLimit > 0) full.emplace(c.sizeLimit);
      w.menuItem(QStringLiteral("FileSaveConfig"))->trigger();
    }
    ASSERT_EQ(messages.size(), 1u);
    const QString lead = RWfiles::kCouldNotSave(QStringLiteral("nl")).arg(c.file, QString());
    EXPECT_TRUE(messages[0].startsWith(lead)) << messages[0].toStdString();
    if (c.reason) {
      EXPECT_EQ(messages[0].mid(lead.size()), QString::fromLatin1(c.reason));
    }
    EXPECT_GT(messages[0].size(), lead.size());  // a reason is given
    EXPECT_TRUE(errorReports.empty());
    EXPECT_EQ(inputs(w), shown);
  }
  EXPECT_EQ(TestSupport::readBytes(path("old.json")), QByteArray("{\"D1\": 3}"));
  EXPECT_TRUE(QFileInfo(path("folder.json")).isDir());
  EXPECT_EQ(QDir(files.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"old.json", "plain"}));
}

TEST_F(HingeFilesTest, InputsLeftAsShownKeepTheirStoredNumbersExactly) {
  TestSupport::ScopedLocale german(QStringLiteral("de_DE"));
  MySettings::Document stored = storedSettings();
  stored["Height"] = 0.123456789;  // shown with seven decimals
  stored["dZ"] = 0.25;
  writeIni(stored);
  LifeWindow& w = open();
  ASSERT_EQ(w.txtH->text(), QStringLiteral("0,1234568"));
  w.txtD1->setText(QStringLiteral("7,25"));
  save(w, "hinge.json");
  const MySettings::Document file = hingeFile("hinge.json");
  EXPECT_EQ(file["Height"], 0.123456789);
  EXPECT_EQ(file["dZ"], 0.25);
  EXPECT_EQ(file["D1"], 7.25);
  EXPECT_EQ(file["D2"], 8);
}

// A modulus and a stress typed over a material row are the design's: saved
// with the row and given back over it, in the units of the loading window.
struct TypedMaterial {
  const char* name;
  bool savedMetric;
  const char* emod;  // typed
  const char* maxStress;
  bool loadedMetric;
  const char* shownEmod;  // after the load
  const char* shownMaxStress;
};

void PrintTo(const TypedMaterial& t, std::ostream* os) { *os << t.name; }

class TypedMaterialTest : public HingeFilesTest, public ::testing::WithParamInterface<TypedMaterial> {};

TEST_P(TypedMaterialTest, ComeBackOverTheSelectedRow) {
  const TypedMaterial& t = GetParam();
  MySettings::Document stored = storedSettings();
  stored["Metric"] = t.savedMetric;
  writeIni(stored);
  LifeWindow& w = open();
  TestSupport::clickRow(*w.lstMat, 2);  // Aluminum 6061-T6
  w.txtEmod->setText(QString::fromLatin1(t.emod));
  w.txtMaxS->setText(QString::fromLatin1(t.maxStress));
  save(w, "typed.json");

  if (t.loadedMetric != t.savedMetric) {
    w.menuItem(t.loadedMetric ? QStringLiteral("SettingsMetric") : QStringLiteral("SettingsImperial"))->trigger();
  }
  TestSupport::clickRow(*w.lstMat, 0);  // another material meanwhile
  load(w, path("typed.json"));
  EXPECT_EQ(w.lstMat->ListIndex(), 2);
  EXPECT_EQ(w.txtEmod->text(), QString::fromLatin1(t.shownEmod));
  EXPECT_EQ(w.txtMaxS->text(), QString::fromLatin1(t.shownMaxStress));
  // A value wider than its field shows its leading digits.
  EXPECT_EQ(w.txtEmod->cursorPosition(), 0);
  EXPECT_EQ(w.txtMaxS->cursorPosition(), 0);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(errorReports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedMaterialTest,
    ::testing::Values(TypedMaterial{"Metric", true, "205", "300", true, "205", "300"},
                      TypedMaterial{"MetricIntoImperial", true, "205", "300", false, "29732.7", "43511.3"},
                      TypedMaterial{"Imperial", false, "30000", "43500", false, "30000", "43500"},
                      // In its own units a number keeps every digit the file gives it.
                      TypedMaterial{"ImperialWithManyDecimals", false, "29732.7362347", "43511.3213191", false,
                                    "29732.7362347", "43511.3213191"},
                      TypedMaterial{"ImperialIntoMetric", false, "30000", "43500", true, "206.843", "299.922"}),
    [](const ::testing::TestParamInfo<TypedMaterial>& info) { return std::string(info.param.name); });

// ---- what a load refuses ----

struct BadFile {
  const char* name;
  QByteArray text;
  const char* key;  // named in the caution; "" for a file that is no hinge file
};

void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

class BadHingeFileTest : public HingeFilesTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadHingeFileTest, IsRefusedWholeWithOneClearCaution) {
  const BadFile& b = GetParam();
  writeIni(storedSettings());
  LifeWindow& w = open();
  w.lstMat->setListIndex(2);
  w.txtD1->setText(QStringLiteral("7.50"));
  const QStringList before = inputs(w);
  loadText(w, b.text);
  EXPECT_EQ(inputs(w), before);
  EXPECT_EQ(w.lstMat->ListIndex(), 2);
  ASSERT_EQ(messages.size(), 1u);
  // The caution names the file the user picked, as the save cautions do.
  const QString file = QDir::toNativeSeparators(path("planted.json"));
  EXPECT_TRUE(messages[0].contains(QStringLiteral("\r") + file + QStringLiteral("\r"))) << messages[0].toStdString();
  const QString key = QString::fromLatin1(b.key);
  EXPECT_EQ(messages[0], key.isEmpty() ? OrvalinMain::kNotAHingeFile(QString()).arg(file)
                                       : OrvalinMain::kHingeFileBadValue(QString()).arg(key, file));
  EXPECT_TRUE(errorReports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadHingeFileTest,
    ::testing::Values(BadFile{"Malformed", "{\"D1\": 7,", ""}, BadFile{"Empty", "", ""}, BadFile{"Blank", " \n ", ""},
                      BadFile{"Array", "[7, 7]", ""}, BadFile{"Binary", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), ""},
                      BadFile{"ObjectValue", "{\"D1\": 9, \"D2\": {\"mm\": 7}}", "D2"},
                      BadFile{"ArrayValue", "{\"Height\": [0.5]}", "Height"},
                      BadFile{"Negative", "{\"dZ\": -0.25}", "dZ"}, BadFile{"Word", "{\"Length\": \"long\"}", "Length"},
                      BadFile{"CommaText", "{\"Thickness\": \"2,5\"}", "Thickness"},
                      BadFile{"GroupedText", "{\"Length\": \"1,000\"}", "Length"},
                      BadFile{"InfinityText", "{\"D2\": \"inf\"}", "D2"}, BadFile{"Null", "{\"Emod\": null}", "Emod"},
                      BadFile{"Huge", "{\"MaxStress\": 1e999}", ""},
                      BadFile{"FractionRow", "{\"D1\": 9, \"SelectedMaterial\": 1.5}", "SelectedMaterial"},
                      BadFile{"TextRow", "{\"SelectedMaterial\": \"first\"}", "SelectedMaterial"},
                      BadFile{"NumberName", "{\"D1\": 9, \"SelectedMaterialName\": 5}", "SelectedMaterialName"},
                      BadFile{"NullCode", "{\"SelectedMaterialName\": \"Steel\", \"SelectedMaterialCode\": null}",
                              "SelectedMaterialCode"},
                      BadFile{"ArrayName", "{\"SelectedMaterialName\": [\"Steel\"]}", "SelectedMaterialName"},
                      BadFile{"DeeplyNested", "{\"D1\": 9, \"x\": [[[[[[[[[[[[1]]]]]]]]]]]]}", ""},
                      // A NUL byte anywhere: not the part before it, whatever follows.
                      BadFile{"NulAfterTheObject", QByteArray("{\"D1\": 9}\0{\"D2\": 8}", 20), ""},
                      BadFile{"NulThenShallow", QByteArray("{}\0{{{", 6), ""},
                      BadFile{"NulThenDeep", QByteArray("{}\0{{{{{{{{{", 12), ""},
                      BadFile{"NulInAString", QByteArray("{\"D1\": 9, \"Note\": \"a\0b\"}", 24), ""},
                      BadFile{"NulAmongBlanks", QByteArray(" \0 ", 3), ""},
                      BadFile{"NulInUtf16", QByteArray("\xFF\xFE{\0}\0\0\0", 8), ""},
                      BadFile{"MetricWord", "{\"D1\": 9, \"Metric\": \"yes\"}", "Metric"},
                      // A JSON object without a single input or material row:
                      // the settings file, or any other JSON document.
                      BadFile{"SettingsFile", "{\"Language\": \"en\", \"Metric\": true}", ""},
                      BadFile{"EmptyObject", "{}", ""},
                      BadFile{"OtherProgramsKeys", "{\"d1\": 9, \"name\": \"hinge\", \"Hinge\": {\"D1\": 9}}", ""}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// A value that fits the unit system it was saved in but not the window's,
// or whose SI value is no number, is refused like any bad value.
struct UnfitFile {
  const char* name;
  bool metric;  // the window's unit system
  QByteArray text;
  const char* key;
};

void PrintTo(const UnfitFile& u, std::ostream* os) { *os << u.name; }

class UnfitHingeFileTest : public HingeFilesTest, public ::testing::WithParamInterface<UnfitFile> {};

TEST_P(UnfitHingeFileTest, IsRefusedWithTheSameCautionAndChangesNothing) {
  const UnfitFile& u = GetParam();
  MySettings::Document stored = storedSettings();
  stored["Metric"] = u.metric;
  writeIni(stored);
  LifeWindow& w = open();
  w.lstMat->setListIndex(-1);
  w.txtD1->setText(QStringLiteral("7.5"));
  const QStringList before = inputs(w);
  loadText(w, u.text);
  EXPECT_EQ(inputs(w), before);
  EXPECT_EQ(w.lstMat->ListIndex(), -1);
  ASSERT_EQ(messages.size(), 1u);
  const QString file = QDir::toNativeSeparators(path("planted.json"));
  EXPECT_TRUE(messages[0].contains(file)) << messages[0].toStdString();
  EXPECT_EQ(messages[0], OrvalinMain::kHingeFileBadValue(QString()).arg(QString::fromLatin1(u.key), file));
  EXPECT_TRUE(errorReports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnfitHingeFileTest,
    ::testing::Values(UnfitFile{"MillimetresBeyondMils", false, "{\"D1\": 1e307, \"Metric\": true}", "D1"},
                      UnfitFile{"LaterKeyBeyond", false, "{\"D2\": 7, \"Thickness\": 1.7e307, \"Metric\": true}",
                                "Thickness"},
                      UnfitFile{"GigapascalsBeyondKsi", false,
                                "{\"D1\": 7, \"SelectedMaterial\": 2, \"Emod\": 1e307, \"Metric\": true}", "Emod"},
                      UnfitFile{"MegapascalsBeyondPsi", false, "{\"MaxStress\": 1e307, \"Metric\": true}", "MaxStress"},
                      // No conversion, but no number of pascals either.
                      UnfitFile{"GigapascalsBeyondPascals", true, "{\"Emod\": 1e300}", "Emod"},
                      UnfitFile{"MegapascalsBeyondPascals", true, "{\"D1\": 7, \"MaxStress\": 1e308}", "MaxStress"}),
    [](const ::testing::TestParamInfo<UnfitFile>& info) { return std::string(info.param.name); });

TEST_F(HingeFilesTest, ACancelledOpenChangesNothingAndSaysNothing) {
  writeIni(storedSettings());
  LifeWindow& w = open();
  w.txtD1->setText(QStringLiteral("7.50"));
  const QStringList before = inputs(w);
  load(w, std::nullopt);
  EXPECT_EQ(inputs(w), before);
  EXPECT_TRUE(messages.empty());
}

// An item the program will not or cannot read changes nothing; the caution,
// in the window's language, names it and gives the reason: its own where the
// item is no regular file or too large to be a hinge file, else the system's.
TEST_F(HingeFilesTest, AnItemThatCannotBeReadIsNamedWithTheReason) {
  MySettings::Document stored = storedSettings();
  stored["Language"] = "fr";
  writeIni(stored);
  LifeWindow& w = open();
  w.txtD1->setText(QStringLiteral("7.50"));
  const QStringList before = inputs(w);
  const QString fr = QStringLiteral("fr");

  ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("folder.json")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.json")).constData(), 0600), 0);
  TestSupport::writeBytes(path("large.json"), "{\"D1\": 9," + QByteArray(2 * 1024 * 1024, ' ') + "}");
  TestSupport::writeBytes(path("locked.json"), "{\"D1\": 9}");
  ASSERT_TRUE(QFile::setPermissions(path("locked.json"), QFileDevice::WriteOwner));
  // Root reads a file without read permission all the same: that case is
  // then left out.
  const bool lockedIsReadable = QFile(path("locked.json")).open(QIODevice::ReadOnly);
  const struct {
    QString item;
    QString reason;
  } cases[] = {
      {path("folder.json"), RWfiles::kNotARegularFile(fr)},
      {path("pipe.json"), RWfiles::kNotARegularFile(fr)},
      {QStringLiteral("/dev/zero"), RWfiles::kNotARegularFile(fr)},
      {path("large.json"), RWfiles::kTooLargeForAHingeFile(fr).arg(QStringLiteral("1 Mo"))},
      {lockedIsReadable ? QString() : path("locked.json"), QStringLiteral("Permission denied")},
  };
  for (const auto& c : cases) {
    if (c.item.isEmpty()) continue;
    SCOPED_TRACE(c.item.toStdString());
    messages.clear();
    load(w, c.item);
    EXPECT_EQ(inputs(w), before);
    ASSERT_EQ(messages.size(), 1u);
    const QString file = QDir::toNativeSeparators(c.item);
    EXPECT_TRUE(messages[0].contains(file)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(c.reason)) << messages[0].toStdString();
    EXPECT_EQ(messages[0], OrvalinMain::kHingeFileUnreadable(fr).arg(file, c.reason));
  }
  EXPECT_TRUE(errorReports.empty());
}

// ---- what a load applies ----

TEST_F(HingeFilesTest, KeysMissingFromTheFileKeepTheirTextsAsTheyAre) {
  TestSupport::ScopedLocale german(QStringLiteral("de_DE"));
  writeIni(storedSettings());
  LifeWindow& w = open();
  w.txtD2->setText(QStringLiteral("7,5"));
  w.txtEmod->setText(QStringLiteral("123,25"));
  loadText(w, "{\"D1\": 9.25, \"Unknown\": {\"deep\": [[[1]]]}}");
  EXPECT_EQ(w.txtD1->text(), QStringLiteral("9,25"));
  EXPECT_EQ(w.txtD2->text(), QStringLiteral("7,5"));
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("123,25"));
  // A number written as a text is a number.
  loadText(w, "{\"Height\": \"0.5\", \"SelectedMaterial\": \"3\"}");
  EXPECT_EQ(w.txtH->text(), QStringLiteral("0,5"));
  EXPECT_EQ(w.lstMat->ListIndex(), 3);
  EXPECT_TRUE(messages.empty());
}

TEST_F(HingeFilesTest, TheFilesMaterialValuesApplyOverTheRowItSelectsOrNone) {
  writeIni(storedSettings());
  LifeWindow& w = open();
  w.lstMat->setListIndex(0);
  loadText(w, "{\"SelectedMaterial\": 99, \"Emod\": 205, \"MaxStress\": 275.5}");
  EXPECT_EQ(w.lstMat->ListIndex(), -1);
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("205"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("275.5"));
  // A row in the list is selected, and the file's values replace its own.
  loadText(w, "{\"SelectedMaterial\": 2, \"Emod\": 206, \"MaxStress\": 276.5}");
  EXPECT_EQ(w.lstMat->ListIndex(), 2);
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("206"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("276.5"));
  // A value the file does not hold is the row's.
  loadText(w, "{\"SelectedMaterial\": 3, \"Emod\": 207}");
  EXPECT_EQ(w.lstMat->ListIndex(), 3);
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("207"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("214"));
}

TEST_F(HingeFilesTest, AFileOfTheOtherUnitSystemIsConvertedIntoTheCurrentUnits) {
  MySettings::Document stored = storedSettings();
  stored["Metric"] = false;
  writeIni(stored);
  LifeWindow& w = open();
  loadText(w,
           "{\"Metric\": true, \"D1\": 25.4, \"dZ\": 0.254, \"SelectedMaterial\": -1, \"Emod\": 200, "
           "\"MaxStress\": 100}");
  EXPECT_EQ(w.txtD1->text(), QStringLiteral("1000"));
  EXPECT_EQ(w.txtDZ->text(), QStringLiteral("10"));
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("29007.5"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("14503.8"));
  // Over a material row too; a value the file does not hold is the row's,
  // in the row's (imperial) units.
  loadText(w, "{\"Metric\": true, \"D1\": 2.54, \"SelectedMaterial\": 0, \"Emod\": 200}");
  EXPECT_EQ(w.txtD1->text(), QStringLiteral("100"));
  EXPECT_EQ(w.lstMat->ListIndex(), 0);
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("29007.5"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("28000"));
  // Without Metric the numbers are taken as they are.
  loadText(w, "{\"D1\": 25.4}");
  EXPECT_EQ(w.txtD1->text(), QStringLiteral("25.4"));
  EXPECT_TRUE(messages.empty());
}

// A hinge of the built-in list's Tool Steel AISI 420 (place 14: 200 GPa,
// 1360 MPa, 29000 ksi, 197250 psi), saved in one unit system and loaded in
// the other.
struct OtherUnitsFile {
  const char* name;
  bool fileMetric;       // the window shows the other system
  const char* material;  // the file's material keys, as JSON
  const char* emod;      // the file's values, in its own units
  const char* maxS;
  qint64 place;                      // selected after the load, -1 for none
  std::array<const char*, 8> shown;  // D1, D2, H, L, T, dZ, modulus, stress; "." the decimal separator
};

const char* const kToolSteel =
    R"({"SelectedMaterial": 14, "SelectedMaterialName": "Tool Steel", "SelectedMaterialCode": "AISI 420 HV=541"})";
const char* const kToolSteelByPlace = R"({"SelectedMaterial": 14})";
const char* const kNoName = R"({"SelectedMaterial": -1, "SelectedMaterialName": "", "SelectedMaterialCode": ""})";
// A design in millimetres: 7, 7, 0.5, 30, 20, 0.25. Six digits and a
// separator are more than a dimension field shows whole: five digits.
constexpr std::array<const char*, 6> kInMils = {"275.59", "275.59", "19.685", "1181.1", "787.4", "9.8425"};
// A design in mils: 123.457, 275, 20, 1200, 900, 10.
constexpr std::array<const char*, 6> kInMillimetres = {"3.1358", "6.985", "0.508", "30.48", "22.86", "0.254"};

constexpr std::array<const char*, 8> shownAs(const std::array<const char*, 6>& dimensions, const char* emod,
                                             const char* maxS) {
  return {dimensions[0], dimensions[1], dimensions[2], dimensions[3], dimensions[4], dimensions[5], emod, maxS};
}

const OtherUnitsFile kOtherUnitsFiles[] = {
    // The row's own values: the row's in the window's units, as a switch
    // shows them.
    {"MetricRowsOwnValues", true, kToolSteel, "200", "1360", 14, shownAs(kInMils, "29000", "197250")},
    {"ImperialRowsOwnValues", false, kToolSteel, "29000", "197250", 14, shownAs(kInMillimetres, "200", "1360")},
    {"ImperialRowsOwnValuesOfAnOlderFile", false, kToolSteelByPlace, "29000", "197250", 14,
     shownAs(kInMillimetres, "200", "1360")},
    // Values typed over the row: converted, six significant digits.
    {"MetricOtherValues", true, kToolSteel, "205", "1400", 14, shownAs(kInMils, "29732.7", "203053")},
    {"ImperialOtherValues", false, kToolSteel, "30000", "200000", 14, shownAs(kInMillimetres, "206.843", "1378.95")},
    // Only the stress typed over: the modulus stays the row's.
    {"MetricRowsOwnModulusTypedStress", true, kToolSteel, "200", "1400", 14, shownAs(kInMils, "29000", "203053")},
    // No material named: the numbers converted.
    {"MetricNoName", true, kNoName, "200", "1360", -1, shownAs(kInMils, "29007.5", "197251")},
    {"ImperialNoName", false, kNoName, "29000", "197250", -1, shownAs(kInMillimetres, "199.948", "1359.99")},
};

using OtherUnitsFileInLocale = std::pair<OtherUnitsFile, const char*>;

void PrintTo(const OtherUnitsFileInLocale& c, std::ostream* os) { *os << c.first.name << " in " << c.second; }

class OtherUnitsFileTest : public HingeFilesTest, public ::testing::WithParamInterface<OtherUnitsFileInLocale> {};

// A file saved in the other unit system shows numbers a user can read: the
// named row's own values as that row shows them, every other number
// converted and rounded to what its field shows whole, in the locale's
// decimal separator. The report copies the same texts.
TEST_P(OtherUnitsFileTest, ShowsTheRowsValuesOrRoundedNumbersThatFitTheirFields) {
  const auto& [f, locale] = GetParam();
  TestSupport::ScopedLocale scoped(QString::fromLatin1(locale));
  MySettings::Document stored = storedSettings();
  stored["Metric"] = !f.fileMetric;
  LifeWindow& w = startShown(stored);
  w.lstMat->setListIndex(0);  // another material before the load

  MySettings::Document file = MySettings::Document::parse(f.material);
  file["Metric"] = f.fileMetric;
  const std::array<double, 6> mm = {7, 7, 0.5, 30, 20, 0.25};
  const std::array<double, 6> mils = {123.457, 275, 20, 1200, 900, 10};
  const char* const keys[] = {"D1", "D2", "Height", "Length", "Thickness", "dZ"};
  for (int i = 0; i < 6; ++i) file[keys[i]] = f.fileMetric ? mm[i] : mils[i];
  file["Emod"] = MySettings::Document::parse(f.emod);
  file["MaxStress"] = MySettings::Document::parse(f.maxS);
  loadText(w, QByteArray::fromStdString(file.dump()));

  const int row = w.lstMat->ListIndex();
  EXPECT_EQ(row < 0 ? -1 : w.lstMat->RowTag(row), f.place);
  QStringList expected;
  for (const char* text : f.shown)
    expected << QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
  EXPECT_EQ(inputs(w), expected);
  const QLineEdit* fields[] = {w.txtD1, w.txtD2, w.txtH, w.txtL, w.txtT, w.txtDZ, w.txtEmod, w.txtMaxS};
  for (const QLineEdit* field : fields) EXPECT_EQ(TextFit::Clipped(field), QStringList());

  QGuiApplication::clipboard()->setText(QString());
  w.lstMat->setFocus();
  w.menuItem(QStringLiteral("MyEditCopy"))->trigger();
  const QString report = QGuiApplication::clipboard()->text();
  const QString length = f.fileMetric ? QStringLiteral("mil") : QStringLiteral("mm");
  const QString units[] = {length, length, length, length, length, length, w.lblGpa->text(), w.lblMpa[0]->text()};
  for (int i = 0; i < 8; ++i) {
    const QString line = QLatin1Char('\t') + expected[i] + QLatin1Char(' ') + units[i] + QLatin1Char('\n');
    EXPECT_TRUE(report.contains(line)) << line.toStdString() << " in\n" << report.toStdString();
  }
  EXPECT_EQ(report.contains(QStringLiteral("\nTool Steel, AISI 420 HV=541\n")), f.place >= 0) << report.toStdString();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(errorReports.empty());
}

std::vector<OtherUnitsFileInLocale> otherUnitsFilesInLocales() {
  std::vector<OtherUnitsFileInLocale> cases;
  for (const char* locale : {"en_US", "de_DE"}) {
    for (const OtherUnitsFile& f : kOtherUnitsFiles) cases.emplace_back(f, locale);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, OtherUnitsFileTest, ::testing::ValuesIn(otherUnitsFilesInLocales()),
                         [](const ::testing::TestParamInfo<OtherUnitsFileInLocale>& info) {
                           return std::string(info.param.first.name) + "_" + info.param.second;
                         });

// ---- which material a load selects ----

// A hinge file names its material, so a list written in another order since
// gives it back: the row, the values and the material the report names.
TEST_F(HingeFilesTest, AFileNamesItsMaterialAfterTheEditorWroteTheListInAnotherOrder) {
  writeIni(storedSettings());  // the built-in list
  LifeWindow& w = open();
  TestSupport::clickRow(*w.lstMat, 2);
  ASSERT_EQ(w.lstMat->CellText(2, 1), QStringLiteral("6061-T6 HV=107"));
  save(w, "hinge.json");
  const MySettings::Document file = hingeFile("hinge.json");
  EXPECT_EQ(file["SelectedMaterial"], 2);
  EXPECT_EQ(file["SelectedMaterialName"], "Aluminum");
  EXPECT_EQ(file["SelectedMaterialCode"], "6061-T6 HV=107");

  // A material added in the editor comes first in the list it writes.
  MessageDialogBackend::setForTesting([](const MessageDialogRequest&) { return MessageDialogAnswer::ActionButton; });
  EditMaterial::setDriverForTesting([](EditMaterial& e) {
    addInEditor(e, "AAA Test", "X1", "100", "200", "14504", "29008");
    e.cmdApply->click();
  });
  w.cmdMaterial->click();
  EditMaterial::setDriverForTesting({});
  MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
    messages.push_back(request.message);
    return MessageDialogAnswer::Dismissed;
  });
  ASSERT_EQ(w.lstMat->CellText(0, 0), QStringLiteral("AAA Test"));
  ASSERT_EQ(w.lstMat->CellText(2, 1), QStringLiteral("5083-H32 HV=98"));  // where 6061 was

  TestSupport::clickRow(*w.lstMat, 0);
  load(w, path("hinge.json"));
  ASSERT_GE(w.lstMat->ListIndex(), 0);
  EXPECT_EQ(w.lstMat->CellText(w.lstMat->ListIndex(), 1), QStringLiteral("6061-T6 HV=107"));
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("68.9"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("255"));
  QGuiApplication::clipboard()->setText(QString());
  w.lstMat->setFocus();
  w.menuItem(QStringLiteral("MyEditCopy"))->trigger();
  const QString report = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(report.contains(QStringLiteral("\nAluminum, 6061-T6 HV=107\n"))) << report.toStdString();
  EXPECT_FALSE(report.contains(QStringLiteral("5083"))) << report.toStdString();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(errorReports.empty());
}

}  // namespace
}  // namespace lifecycle
