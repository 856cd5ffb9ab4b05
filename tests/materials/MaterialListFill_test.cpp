#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "TestSupport.h"
#include "common/DesktopServices.h"
#include "common/MyBaseWindow.h"
#include "core/Globals.h"
#include "core/MessageDialogBackend.h"
#include "core/RWfiles.h"
#include "materials/MaterialList.h"
#include "platform/LocalFileOpener.h"
#include "widgets/MyDesktopListBox.h"

namespace {

// File access that counts the writes of the material list.
class CountingFiles : public RWfiles {
 public:
  bool SaveFile(const QString& text, const QString& fileName, const QString& language) override {
    ++saves;
    return RWfiles::SaveFile(text, fileName, language);
  }
  bool SaveFileInItsEncoding(const QString& text, const QString& fileName, const QString& language) override {
    ++saves;
    return RWfiles::SaveFileInItsEncoding(text, fileName, language);
  }
  int saves = 0;
};

// The smallest window that uses the material members.
class MaterialWindow : public QWidget, public MyBaseWindow {
 public:
  QWidget* asWidget() override { return this; }
  using MyBaseWindow::ConnectSortListBox;
  using MyBaseWindow::FillMatlist;
  using MyBaseWindow::GetMaterials;
  using MyBaseWindow::isMetric;
  using MyBaseWindow::MatData;
  using MyBaseWindow::Material;
  using MyBaseWindow::MsgBox;
  using MyBaseWindow::RightAlignMatListbox;
  using MyBaseWindow::SortListBox;
  using MyBaseWindow::USnum2LocaleNumString;
};

class MaterialFill : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    previousFolder = RWfiles::sFilePath;
    RWfiles::sFilePath = dir.path();
    MyBaseWindow::resetSharedStateForTesting();
    // Boxes are closed without choosing anything, so an error report never
    // goes on to the mail link.
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& r) {
      messages.append(r.message);
      return MessageDialogAnswer::Dismissed;
    });
    LocalFileOpener::setStarterForTesting(
        [](const QString&, const QStringList& arguments, const std::function<void()>&) {
          ADD_FAILURE() << "unexpected link " << arguments.join(' ').toStdString();
        });
    window.RWfiles = files;
    window.isMetric = true;
    box4.setColumnCount(4);
    box6.setColumnCount(6);
  }

  void TearDown() override {
    MessageDialogBackend::setForTesting({});
    LocalFileOpener::setStarterForTesting({});
    RWfiles::sFilePath = previousFolder;
    MyBaseWindow::resetSharedStateForTesting();
  }

  QString listPath() const { return dir.filePath(QStringLiteral("MatList.csv")); }

  void writeList(const QByteArray& bytes) {
    QFile file(listPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QByteArray readList() const {
    QFile file(listPath());
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
  }

  // What the main window does at start-up: empty the text, load, fill.
  void reloadAndFill(MyDesktopListBox& box) {
    window.MatData.clear();
    window.GetMaterials();
    window.FillMatlist(&box);
  }

  static QStringList row(const MyDesktopListBox& box, int r) {
    QStringList cells;
    for (int c = 0; c < box.ColumnCount(); ++c) cells.append(box.CellText(r, c));
    return cells;
  }

  QTemporaryDir dir;
  QString previousFolder;
  QStringList messages;
  std::shared_ptr<CountingFiles> files = std::make_shared<CountingFiles>();
  MaterialWindow window;
  MyDesktopListBox box4;
  MyDesktopListBox box6;
};

// ---- loading and the built-in lists ---------------------------------------

struct BuiltInCase {
  const char* language;
  bool emptyFile;
  const char* firstName;
  const char* ninthName;
};

class MaterialBuiltIn : public MaterialFill, public testing::WithParamInterface<BuiltInCase> {};

TEST_P(MaterialBuiltIn, MissingOrEmptyFileShowsTheBuiltInListAndWritesNothing) {
  const BuiltInCase& c = GetParam();
  if (c.emptyFile) writeList("");
  MyBaseWindow::Language = QString::fromUtf8(c.language);
  reloadAndFill(box4);
  ASSERT_EQ(box4.RowCount(), 16);
  EXPECT_EQ(box4.CellText(0, 0), QString::fromUtf8(c.firstName));
  EXPECT_EQ(box4.CellText(8, 0), QString::fromUtf8(c.ninthName));
  EXPECT_EQ(box4.CellText(11, 1), "S235");
  EXPECT_EQ(files->saves, 0);
  EXPECT_EQ(readList(), c.emptyFile ? QByteArray("") : QByteArray("<missing>"));
  EXPECT_TRUE(messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, MaterialBuiltIn,
                         testing::Values(BuiltInCase{"", false, "Aluminum", "Stainless steel"},
                                         BuiltInCase{"en", true, "Aluminum", "Stainless steel"},
                                         BuiltInCase{"de", false, "Aluminum", "Stainless steel"},
                                         BuiltInCase{"nl", false, "Aluminium", "RVS"},
                                         BuiltInCase{"nl", true, "Aluminium", "RVS"}));

TEST_F(MaterialFill, GetMaterialsLoadsOnlyWhenNothingIsLoaded) {
  writeList("H\nA,1,2,3,4,5");
  EXPECT_EQ(window.GetMaterials(), "H\nA,1,2,3,4,5");
  writeList("H\nB,1,2,3,4,5");
  EXPECT_EQ(window.GetMaterials(), "H\nA,1,2,3,4,5") << "a loaded list is not read again";
  window.MatData.clear();
  EXPECT_EQ(window.GetMaterials(), "H\nB,1,2,3,4,5");
}

TEST_F(MaterialFill, WindowWithoutFileAccessReportsAndLoadsNothing) {
  window.RWfiles.reset();
  EXPECT_EQ(window.GetMaterials(), "");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("MyBaseWindow.LoadMaterialsFromDisk")) << messages[0].toStdString();
  window.FillMatlist(&box4);
  EXPECT_EQ(box4.RowCount(), 0);
}

// ---- clean-up, completion and write-back -----------------------------------

TEST_F(MaterialFill, UntidyFileIsRewrittenOnceCleanAndComplete) {
  writeList("\r\nName,Code,Header\r\n\r\nSteel,S235,210,235\r\n   \r\nAluminum,X,70.3,193,10200,28000\r\n\r\n");
  reloadAndFill(box6);
  // Tidied and completed, with the file's own line ends.
  EXPECT_EQ(readList(), "Name,Code,Header\r\nSteel,S235,210,235,30457,34083\r\nAluminum,X,70.3,193,10200,28000");
  EXPECT_EQ(files->saves, 1);
  ASSERT_EQ(box6.RowCount(), 2);
  EXPECT_EQ(row(box6, 0), QStringList({"Steel", "S235", "210", "235", "30457", "34083"}));

  window.FillMatlist(&box6);
  window.isMetric = false;
  window.FillMatlist(&box4);
  reloadAndFill(box4);
  EXPECT_EQ(files->saves, 1) << "a clean list is never written again";
  EXPECT_EQ(row(box4, 0), QStringList({"Steel", "S235", "30457", "34083"}));
}

// A list whose lines all end the way a Windows program ends them (CRLF), or
// an old Macintosh one (CR), is tidy as it is: neither rewritten nor
// changed to line feeds.
TEST_F(MaterialFill, TidyListWithItsOwnLineEndsIsNotWritten) {
  for (const QByteArray& file : {QByteArray("H\r\nSteel,S235,210,235,30457,34083\r\nAl \x96 X,X,70,193,10200,28000"),
                                 QByteArray("H\rSteel,S235,210,235,30457,34083\rAl,X,70,193,10200,28000")}) {
    writeList(file);
    reloadAndFill(box6);
    EXPECT_EQ(box6.RowCount(), 2);
    EXPECT_EQ(readList(), file);
  }
  EXPECT_EQ(files->saves, 0);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MaterialFill, BuiltInListChosenLaterIsNeverWrittenByAFill) {
  // A fill that had to clean the user's file must not leave a pending write
  // behind for the next fill.
  writeList("H\nSteel,S235,210,235\n");
  reloadAndFill(box6);
  const QByteArray userList = readList();
  ASSERT_EQ(files->saves, 1);
  window.MatData = MaterialList::DefaultList();  // the editor's "default list", not applied
  window.FillMatlist(&box6);
  window.FillMatlist(&box4);
  EXPECT_EQ(files->saves, 1);
  EXPECT_EQ(readList(), userList);
  EXPECT_EQ(box4.RowCount(), 16);
}

TEST_F(MaterialFill, MalformedLineIsSkippedReportedOnceAndKept) {
  writeList("H\nA,a,1,2,3,4\nBroken,line\nB,b,5,6,7,8\nC,c");
  reloadAndFill(box4);
  ASSERT_EQ(box4.RowCount(), 2);
  EXPECT_EQ(box4.CellText(0, 0), "A");
  EXPECT_EQ(box4.CellText(1, 0), "B");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].endsWith("MatList.csv: 3, 5")) << messages[0].toStdString();
  window.isMetric = false;
  window.FillMatlist(&box4);  // a unit switch
  window.FillMatlist(&box6);
  EXPECT_EQ(box6.RowCount(), 2);
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(files->saves, 0);
  EXPECT_EQ(readList(), "H\nA,a,1,2,3,4\nBroken,line\nB,b,5,6,7,8\nC,c");
}

TEST_F(MaterialFill, ThousandsOfUnreadableLinesAreReportedInAFewNumbers) {
  QByteArray file = "H\nA,a,1,2\n";
  for (int i = 0; i < 5000; ++i) file += "\x01\xFF,\x02\n";
  writeList(file);
  reloadAndFill(box4);
  ASSERT_EQ(box4.RowCount(), 1);
  ASSERT_EQ(messages.size(), 1);
  QStringList expected;
  for (int n = 3; n <= 21; ++n) expected << QString::number(n);
  expected << QString(QChar(0x2026)) << "5002";
  EXPECT_TRUE(messages[0].endsWith("MatList.csv: " + expected.join(", "))) << messages[0].toStdString();
  EXPECT_EQ(files->saves, 0);
  EXPECT_EQ(readList(), file);
}

TEST_F(MaterialFill, MalformedLineIsReportedThroughTheWindowsMessageBox) {
  struct CountingBox : MyMessageBox {
    using MyMessageBox::ShowMsg;
    void ShowMsg(const QString& message, const QString& iconName, const QString& caption) override {
      ++shown;
      MyMessageBox::ShowMsg(message, iconName, caption);
    }
    int shown = 0;
  };
  auto box = std::make_shared<CountingBox>();
  window.MsgBox = box;
  MyBaseWindow::Language = "nl";
  writeList("H\nx");
  reloadAndFill(box4);
  EXPECT_EQ(box->shown, 1);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(MyBaseWindow::kMatLinesSkipped("nl")));
  EXPECT_NE(MyBaseWindow::kMatLinesSkipped("nl"), MyBaseWindow::kMatLinesSkipped("en"));
}

struct ShapeCase {
  const char* name;
  const char* file;
  int rowsBefore;
  int rowsAfter;
  const char* firstRow;  // tab-separated cells of row 0 of a 6-column box
  const char* written;   // file after the fill
};

class MaterialShapes : public MaterialFill, public testing::WithParamInterface<ShapeCase> {};

TEST_P(MaterialShapes, FillFollowsTheLines) {
  const ShapeCase& c = GetParam();
  writeList(c.file);
  for (int i = 0; i < c.rowsBefore; ++i) box6.AddRow({"old"});
  reloadAndFill(box6);
  EXPECT_EQ(box6.RowCount(), c.rowsAfter);
  if (c.rowsAfter > 0) {
    EXPECT_EQ(row(box6, 0).join('\t'), QString::fromUtf8(c.firstRow));
  }
  EXPECT_EQ(readList(), QByteArray(c.written));
}

INSTANTIATE_TEST_SUITE_P(
    Files, MaterialShapes,
    testing::Values(
        // The first line is always the header, even when it holds a material.
        ShapeCase{"first_line_is_header", "A,a,1,2,3,4\nB,b,5,6,7,8", 0, 1, "B\tb\t5\t6\t7\t8",
                  "A,a,1,2,3,4\nB,b,5,6,7,8"},
        ShapeCase{"header_only_empties_the_box", "H", 2, 0, "", "H"},
        // Line ends alone hold no list: the built-in one is shown, nothing written.
        ShapeCase{"only_line_ends", "\n\n\n", 1, 16, "Aluminum\t5052-H32 HV=68\t70.3\t193\t10200\t28000", "\n\n\n"},
        // Fields after the sixth are not shown but stay in the file.
        ShapeCase{"seventh_field_kept", "H\nA,a,1,2,3,4,note", 0, 1, "A\ta\t1\t2\t3\t4", "H\nA,a,1,2,3,4,note"},
        // A value that is no number is not shown as 0: the line is skipped and
        // the untidy file stays as it is.
        ShapeCase{"non_numeric_is_skipped", "H\nA,a,x,,3,y\nB,b,5,6,7,8\n", 0, 1, "B\tb\t5\t6\t7\t8",
                  "H\nA,a,x,,3,y\nB,b,5,6,7,8\n"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// ---- display ---------------------------------------------------------------

struct ColumnsCase {
  int columns;
  bool metric;
  const char* locale;
  const char* firstRow;
};

class MaterialColumns : public MaterialFill, public testing::WithParamInterface<ColumnsCase> {};

TEST_P(MaterialColumns, BuiltInFirstRowInEachShape) {
  const ColumnsCase& c = GetParam();
  TestSupport::ScopedLocale locale(QString::fromUtf8(c.locale));
  MyDesktopListBox box;
  box.setColumnCount(c.columns);
  window.isMetric = c.metric;
  reloadAndFill(box);
  ASSERT_EQ(box.RowCount(), 16);
  QStringList cells = row(box, 0);
  EXPECT_EQ(cells.join('\t'), QString::fromUtf8(c.firstRow));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MaterialColumns,
    testing::Values(ColumnsCase{6, true, "en_US", "Aluminum\t5052-H32 HV=68\t70.3\t193\t10200\t28000"},
                    ColumnsCase{6, false, "de_DE", "Aluminum\t5052-H32 HV=68\t70,3\t193\t10200\t28000"},
                    ColumnsCase{4, true, "en_US", "Aluminum\t5052-H32 HV=68\t70.3\t193"},
                    ColumnsCase{4, true, "de_DE", "Aluminum\t5052-H32 HV=68\t70,3\t193"},
                    ColumnsCase{4, false, "en_US", "Aluminum\t5052-H32 HV=68\t10200\t28000"},
                    ColumnsCase{4, false, "de_DE", "Aluminum\t5052-H32 HV=68\t10200\t28000"},
                    // Any count but six gets the four-column fill.
                    ColumnsCase{5, true, "en_US", "Aluminum\t5052-H32 HV=68\t70.3\t193\t"}));

struct LocaleNumberCase {
  const char* locale;
  const char* stored;
  const char* shown;
};

class MaterialLocaleNumbers : public MaterialFill, public testing::WithParamInterface<LocaleNumberCase> {};

TEST_P(MaterialLocaleNumbers, StoredNumberInTheCurrentLocaleWithoutGrouping) {
  const LocaleNumberCase& c = GetParam();
  TestSupport::ScopedLocale locale(QString::fromUtf8(c.locale));
  EXPECT_EQ(window.USnum2LocaleNumString(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, MaterialLocaleNumbers,
    testing::Values(LocaleNumberCase{"en_US", "70.3", "70.3"}, LocaleNumberCase{"de_DE", "70.3", "70,3"},
                    LocaleNumberCase{"en_US", "10200", "10200"}, LocaleNumberCase{"de_DE", "10200", "10200"},
                    LocaleNumberCase{"en_US", "1234567.5", "1234567.5"}, LocaleNumberCase{"fr_FR", "275570", "275570"},
                    LocaleNumberCase{"en_US", "0.12345678", "0.1234568"}, LocaleNumberCase{"en_US", "-70", "-70"},
                    LocaleNumberCase{"en_US", "", "0"}, LocaleNumberCase{"en_US", "abc", "0"},
                    LocaleNumberCase{"de_DE", "70,3", "70"}));

TEST_F(MaterialFill, RightAlignSetsOnlyTheGivenColumns) {
  window.RightAlignMatListbox(&box6, {});
  for (int c = 0; c < 6; ++c) EXPECT_EQ(box6.ColumnAlignment(c), Qt::AlignLeft);
  window.RightAlignMatListbox(&box6, {2, 3, 4, 5});
  EXPECT_EQ(box6.ColumnAlignment(1), Qt::AlignLeft);
  for (int c = 2; c < 6; ++c) EXPECT_EQ(box6.ColumnAlignment(c), Qt::AlignRight) << c;
}

// ---- sorting ---------------------------------------------------------------

class MaterialSort : public MaterialFill, public testing::WithParamInterface<const char*> {
 protected:
  QStringList column(const MyDesktopListBox& box, int c, int count) {
    QStringList texts;
    for (int r = 0; r < count; ++r) texts.append(box.CellText(r, c));
    return texts;
  }
};

TEST_P(MaterialSort, ValueColumnSortsNumericallyInEveryLocale) {
  TestSupport::ScopedLocale locale(QString::fromUtf8(GetParam()));
  const QString dot = QLocale().decimalPoint();
  const QStringList expected = {"68" + dot + "9",
                                "68" + dot + "9",
                                "70",
                                "70" + dot + "3",
                                "70" + dot + "3",
                                "71" + dot + "7",
                                "180",
                                "193",
                                "200"};
  reloadAndFill(box6);
  window.ConnectSortListBox(&box6);
  box6.setSortingColumn(2);
  box6.Sort();
  EXPECT_EQ(column(box6, 2, 9), expected);

  // The same by a click on the heading of column 2 of the 4-column box.
  reloadAndFill(box4);
  window.ConnectSortListBox(&box4);
  box4.resize(600, 300);
  box4.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box4));
  QHeaderView* header = box4.header();
  const QPoint at(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(box4.SortingColumn(), 2);
  EXPECT_EQ(column(box4, 2, 9), expected);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(box4.CellText(0, 2), "410") << "a second click reverses the order";
}

INSTANTIATE_TEST_SUITE_P(Locales, MaterialSort, testing::Values("en_US", "de_DE"));

TEST_F(MaterialFill, SortListBoxOrdersByNameAndComparesOnlyValueColumns) {
  writeList("H\nbeta,2,10,1,1,1\nAlpha,3,9.5,1,1,1\nGamma,1,100,1,1,1");
  reloadAndFill(box6);
  window.ConnectSortListBox(&box6);
  box6.setColumnSortDirection(0, Qt::DescendingOrder);
  window.SortListBox(&box6);
  EXPECT_EQ(box6.SortingColumn(), 0);
  EXPECT_EQ(box6.ColumnSortDirection(0), Qt::AscendingOrder);
  EXPECT_EQ(box6.CellText(0, 0), "Alpha");
  EXPECT_EQ(box6.CellText(1, 0), "beta");
  EXPECT_EQ(box6.CellText(2, 0), "Gamma");

  for (int c : {0, 1, 6, -1}) {
    int result = 42;
    EXPECT_FALSE(window.SortListBox(&box6, 0, 1, c, result)) << c;
    EXPECT_EQ(result, 42) << c;
  }
  int result = 42;
  EXPECT_TRUE(window.SortListBox(&box6, 0, 1, 2, result));  // 9.5 against 10
  EXPECT_EQ(result, -1);
  EXPECT_TRUE(window.SortListBox(&box6, 2, 1, 2, result));  // 100 against 10
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(window.SortListBox(&box6, 0, 0, 3, result));
  EXPECT_EQ(result, 0);
}

TEST_F(MaterialFill, CellWithoutStoredNumberComparesByItsLocaleText) {
  TestSupport::ScopedLocale locale("de_DE");
  box4.AddRow({"a", "", "70,3", ""});
  box4.AddRow({"b", "", "70", ""});
  int result = 0;
  EXPECT_TRUE(window.SortListBox(&box4, 0, 1, 2, result));
  EXPECT_EQ(result, 1);
}

}  // namespace
