/*
 * Tests the material list in the opened window. They cover how a stored row number is applied at
 * opening, how selecting a row by hand, clicking one after a sort, or Load Example fills the
 * modulus and stress fields, how number and text columns sort, and how the list is read from
 * MatList.csv. Each test writes the settings with writeIni, and the material file with
 * writeMatList if it needs one, before open() or reloadMaterials() reads them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <ostream>

#include <QPushButton>
#include "LifecycleFixture.h"
#include "TestSupport.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"

namespace lifecycle {
namespace {

// Adds one helper for writing the material list file next to the settings file.
class MaterialListboxTest : public LifecycleTest {
 protected:
  void writeMatList(const QByteArray& text) {
    // mkpath also succeeds when the folder already exists. A failing ASSERT here ends only this
    // helper, not the calling test.
    ASSERT_TRUE(QDir().mkpath(settingsFolder()));
    QFile file(settingsFolder() + QStringLiteral("/MatList.csv"));
    // WriteOnly truncates an existing file, so a second call replaces the list instead of
    // appending to it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The QFile closes at the end of the scope, so the bytes are on disk before the window reads
    // them.
    file.write(text);
  }
};

// ---- the stored row ----

struct StoredRow {
  const char* name;
  bool metric;
  const char* locale;
  // This is 64-bit so stored values past the int range can be written. For example, 4294967298 is
  // 2^32 + 2: cut to 32 bits it would become the valid row 2, so expecting no selection shows no
  // such cut happens.
  qint64 row;
  const char* emod;       // what txtEmod shows after the opening
  const char* maxStress;  // what txtMaxS shows
};

// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const StoredRow& r, std::ostream* os) { *os << r.name; }

class StoredMaterialRowTest : public MaterialListboxTest, public ::testing::WithParamInterface<StoredRow> {};

TEST_P(StoredMaterialRowTest, TheStoredRowIsSelectedAndGivesItsValuesOrNothingIsSelected) {
  const StoredRow& r = GetParam();
  TestSupport::ScopedLocale locale(QString::fromLatin1(r.locale));
  MySettings::Document stored = storedSettings();
  stored["Metric"] = r.metric;
  stored["SelectedMaterial"] = r.row;
  // 16 is the size of the built-in list asserted below, so valid rows run from 0 to 15.
  const bool inList = r.row >= 0 && r.row < 16;
  if (inList) {
    // Without a stored modulus and stress the row's own values show (with
    // them, what was stored: TypedMaterialValuesComeBackWithTheirMaterial).
    stored.erase("Emod");
    stored.erase("MaxStress");
  } else {
    // Out-of-range rows store 123 and 456 so the expected field texts can only come from the
    // stored values, since no row overrides them.
    stored["Emod"] = 123;
    stored["MaxStress"] = 456;
  }
  writeIni(stored);
  LifeWindow& w = open();

  ASSERT_EQ(w.lstMat->RowCount(), 16);  // the built-in list
  EXPECT_EQ(w.lstMat->ListIndex(), inList ? int(r.row) : -1);
  EXPECT_EQ(w.txtEmod->text(), QString::fromLatin1(r.emod));
  EXPECT_EQ(w.txtMaxS->text(), QString::fromLatin1(r.maxStress));
  EXPECT_EQ(w.focusWidget(), w.lstMat);
  // Masking drops the vertical alignment bits, so only the horizontal alignment of the two number
  // columns is compared.
  EXPECT_EQ(w.lstMat->ColumnAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(w.lstMat->ColumnAlignment(3) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_TRUE(errorReports.empty()) << errorReports.front().toStdString();
  EXPECT_TRUE(messages.empty());
}

// The lambda names each instance after its name field, so every name must be unique and usable as
// an identifier.
INSTANTIATE_TEST_SUITE_P(Rows, StoredMaterialRowTest,
                         ::testing::Values(StoredRow{"MetricRow3", true, "en_US", 3, "68.9", "214"},
                                           StoredRow{"MetricRow0GermanLocale", true, "de_DE", 0, "70,3", "193"},
                                           StoredRow{"ImperialRow3", false, "en_US", 3, "10000", "31040"},
                                           StoredRow{"LastRow", true, "en_US", 15, "200", "1900"},
                                           StoredRow{"NoRow", true, "en_US", -1, "123", "456"},
                                           StoredRow{"OneBeyondTheList", true, "en_US", 16, "123", "456"},
                                           StoredRow{"FarBeyondTheList", true, "en_US", 1000000, "123", "456"},
                                           StoredRow{"BeyondTheIntRange", true, "en_US", 4294967298LL, "123", "456"},
                                           StoredRow{"NegativeRow", false, "en_US", -7, "123", "456"}),
                         [](const ::testing::TestParamInfo<StoredRow>& info) { return std::string(info.param.name); });

// ---- selecting by hand ----

TEST_F(MaterialListboxTest, ASelectedRowPutsItsShownValuesIntoTheFieldsAndNoSelectionChangesNothing) {
  TestSupport::ScopedLocale german(QStringLiteral("de_DE"));
  writeIni(storedSettings());
  LifeWindow& w = open();
  ASSERT_EQ(w.lstMat->ListIndex(), -1);

  w.lstMat->setListIndex(7);  // Silicon Nitride
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("290"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("610"));
  w.lstMat->setListIndex(2);
  // Under de_DE the field takes the cell's text with its decimal comma, not the value formatted
  // anew.
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("68,9"));  // as the list shows it
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("255"));

  // Clearing the selection and removing every row both leave the fields as they were rather than
  // blanking them.
  w.lstMat->setListIndex(-1);
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("68,9"));
  w.lstMat->RemoveAllRows();
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("255"));
}

// ---- a click after a sort ----

TEST_F(MaterialListboxTest, AClickedRowGivesItsValuesWhateverSortCameBefore) {
  MySettings::Document stored = storedSettings();
  stored["SelectedMaterial"] = 0;  // Aluminum 5052, 70.3 GPa, 193 MPa
  stored["Emod"] = 70.3;
  stored["MaxStress"] = 193;
  writeIni(stored);
  LifeWindow& w = open();
  ASSERT_EQ(w.txtEmod->text(), QStringLiteral("70.3"));
  // "Young's M." twice: the stiffest first.
  TestSupport::clickHeading(*w.lstMat, 2);
  TestSupport::clickHeading(*w.lstMat, 2);
  TestSupport::clickRow(*w.lstMat, 0);
  ASSERT_EQ(w.lstMat->CellText(0, 0), QStringLiteral("Silicon Carbide"));
  EXPECT_EQ(w.lstMat->ListIndex(), 0);
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("410"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("480"));
  // What the window calculates with is what closing stores.
  w.close();
  const MySettings::Document ini = readIni();
  // The window reported ListIndex 0 for the row as shown, but closing stores 6, the row's place in
  // the unsorted list.
  EXPECT_EQ(ini["SelectedMaterial"], 6);  // its place in the list
  EXPECT_EQ(ini["Emod"], 410);
  EXPECT_EQ(ini["MaxStress"], 480);
  EXPECT_TRUE(errorReports.empty());
}

TEST_F(MaterialListboxTest, LoadExampleAfterASortTakesTheFirstRowAsShown) {
  MySettings::Document stored = storedSettings();
  stored["SelectedMaterial"] = 0;
  writeIni(stored);
  LifeWindow& w = open();
  // "Yield S." twice: the strongest first.
  TestSupport::clickHeading(*w.lstMat, 3);
  TestSupport::clickHeading(*w.lstMat, 3);
  ASSERT_EQ(w.lstMat->CellText(0, 1), QStringLiteral("AISI 440C HV=620"));
  // Load Example takes row 0 of the sorted view, AISI 440C, with 200 and 1900.
  w.cmdLoadExample->click();
  EXPECT_EQ(w.lstMat->ListIndex(), 0);
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("200"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("1900"));
  EXPECT_TRUE(errorReports.empty());
}

// ---- sorting ----

TEST_F(MaterialListboxTest, NumberColumnsSortByValueAndTextColumnsByText) {
  TestSupport::ScopedLocale german(QStringLiteral("de_DE"));
  writeIni(storedSettings());
  LifeWindow& w = open();
  const auto column = [&w](int c) {
    QStringList cells;
    for (int row = 0; row < w.lstMat->RowCount(); ++row) cells.append(w.lstMat->CellText(row, c));
    return cells;
  };

  w.lstMat->setColumnSortDirection(2, Qt::AscendingOrder);
  w.lstMat->setSortingColumn(2);
  // Sort applies the direction and column set just before it.
  w.lstMat->Sort();
  const QStringList moduli = column(2);
  ASSERT_EQ(moduli.size(), 16);
  // By value, with the locale's decimal comma: 68,9 before 70 before 180.
  EXPECT_EQ(moduli.first(), QStringLiteral("68,9"));
  EXPECT_EQ(moduli.last(), QStringLiteral("410"));
  for (int row = 1; row < w.lstMat->RowCount(); ++row) {
    // This compares parsed values, not texts. As text, "410" would sort before "68,9" because '4'
    // < '6'.
    EXPECT_LE(*w.lstMat->CellNumber(row - 1, 2), *w.lstMat->CellNumber(row, 2)) << row;
  }

  w.lstMat->setSortingColumn(1);
  w.lstMat->Sort();
  const QStringList codes = column(1);
  // Text order puts the digit-led code first and "Si3N4…" last.
  EXPECT_EQ(codes.first(), QStringLiteral("5052-H32 HV=68"));
  EXPECT_EQ(codes.last(), QStringLiteral("Si3N4 SN-220 Kyocera"));
  EXPECT_TRUE(errorReports.empty());
}

// ---- where the list comes from ----

TEST_F(MaterialListboxTest, TheListIsReadFromItsFileAtEveryLoad) {
  writeIni(storedSettings());
  // The first line is a header and yields no row, so two rows are expected.
  writeMatList("Name,Code,E,S,Eksi,Spsi\nBrass,CW614N,97,250,14070,36260\nTitanium,Gr5,114,880,16530,127630");
  LifeWindow& w = open();
  ASSERT_EQ(w.lstMat->RowCount(), 2);
  EXPECT_EQ(w.lstMat->CellText(1, 0), QStringLiteral("Titanium"));

  // A list changed on disk (as the material editor leaves it) is read anew.
  writeMatList("Name,Code,E,S,Eksi,Spsi\nCopper,C101,117,200,16970,29000");
  // The selection is set through the preferences before reloading, so the reload selects row 0 of
  // the new file and fills the fields with its 117 and 200.
  w.prefs()->SelectedMaterial = 0;
  w.reloadMaterials();
  ASSERT_EQ(w.lstMat->RowCount(), 1);
  EXPECT_EQ(w.lstMat->CellText(0, 0), QStringLiteral("Copper"));
  EXPECT_EQ(w.lstMat->ListIndex(), 0);
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("117"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("200"));
  EXPECT_TRUE(errorReports.empty());
}

}  // namespace
}  // namespace lifecycle
