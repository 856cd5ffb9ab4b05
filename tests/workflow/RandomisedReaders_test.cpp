// Generated input for every reader of the user's files and numbers: settings
// documents read through the real file road, hinge files loaded and saved
// through the main window, material lists loaded into its list, number
// texts read in each locale and the input fields' readings. Whatever comes
// in, the program does not crash, accepts nothing that is not a finite
// number, never rewrites a file it did not read whole, and reads back what
// it wrote as the same values.
//
// Each run takes a new seed (or the one in ORVALIN_RANDOM_SEED); a failure
// names it, so the run can be repeated exactly. The rounds are few enough
// for a few seconds also in a sanitizer build.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLocale>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "LifecycleFixture.h"
#include "TestSupport.h"
#include "core/FileDialogBackend.h"
#include "core/Globals.h"
#include "materials/MaterialList.h"
#include "platform/NumberFormat.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"

static void PrintTo(const QStringList& list, std::ostream* os) {
  *os << list.join(QStringLiteral(" | ")).toStdString();
}

namespace lifecycle {
namespace {

using TestSupport::readBytes;
using TestSupport::writeBytes;

quint64 runSeed() {
  const QByteArray given = qgetenv("ORVALIN_RANDOM_SEED");
  bool ok = false;
  const quint64 seed = given.toULongLong(&ok);
  if (ok) return seed;
  return static_cast<quint64>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The generator of one run, with the pieces the documents are made of.
class Random {
 public:
  explicit Random(quint64 seed) : engine_(seed) {}

  int below(int n) { return static_cast<int>(engine_() % static_cast<quint64>(n)); }
  bool chance(int percent) { return below(100) < percent; }
  template <typename T>
  const T& pick(const std::vector<T>& from) {
    return from[static_cast<size_t>(below(static_cast<int>(from.size())))];
  }

  // Any double, non-finite ones and extremes included.
  double anyDouble() {
    switch (below(6)) {
      case 0:
        return pick<double>({0.0, -0.0, 1e308, -1e308, 4.9e-324, 1.7976931348623157e308, 2.6e304, 5000, 725200});
      case 1:
        return pick<double>({std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()});
      case 2: {
        quint64 bits = engine_();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        return d;
      }
      default:
        return std::ldexp(static_cast<double>(engine_() % 100000) / 100.0, below(40) - 20) * (chance(20) ? -1 : 1);
    }
  }

  // A text that may or may not be a number in some locale.
  QString numberText() {
    static const std::vector<QString> pieces = {QStringLiteral("0"),
                                                QStringLiteral("7"),
                                                QStringLiteral("12345"),
                                                QStringLiteral("."),
                                                QStringLiteral(","),
                                                QStringLiteral("-"),
                                                QStringLiteral("+"),
                                                QStringLiteral("e"),
                                                QStringLiteral("E308"),
                                                QStringLiteral("e-400"),
                                                QStringLiteral("e999"),
                                                QStringLiteral(" "),
                                                QStringLiteral("\t"),
                                                QStringLiteral("inf"),
                                                QStringLiteral("nan"),
                                                QStringLiteral("NaN"),
                                                QStringLiteral("Inf"),
                                                QStringLiteral("0x1p3"),
                                                QStringLiteral("\u00a0"),
                                                QStringLiteral("\u0663"),
                                                QStringLiteral("\u2212"),
                                                QStringLiteral("1,000"),
                                                QStringLiteral("0.500"),
                                                QStringLiteral("x"),
                                                QString(400, QLatin1Char('9')),
                                                QStringLiteral("\u00e9"),
                                                QStringLiteral("'"),
                                                QStringLiteral("\u202f")};
    QString text;
    const int n = below(7);
    for (int i = 0; i < n; ++i) text += pick(pieces);
    if (chance(25)) text = QString::number(anyDouble(), 'g', 1 + below(17));
    return text;
  }

  // A JSON value of any type, nested up to `depth` levels more.
  MySettings::Document anyValue(int depth) {
    switch (below(depth > 0 ? 9 : 7)) {
      case 0:
        return nullptr;
      case 1:
        return chance(50);
      case 2:
        return static_cast<qint64>(engine_()) >> below(64);
      case 3: {
        const double d = anyDouble();
        return std::isfinite(d) ? MySettings::Document(d) : MySettings::Document(numberText().toStdString());
      }
      case 4:
        return numberText().toStdString();
      case 5:
        return pick<std::string>({"", "en", "nl", "de", "fr", "es", "../../etc", "2024-07-23", "yes",
                                  "\xc3\xa9t\xc3\xa9", "1e999", "7,5", "7.5"});
      case 6:
        return static_cast<qint64>(below(2000)) - 1000;
      case 7: {
        MySettings::Document a = MySettings::Document::array();
        for (int i = below(4); i > 0; --i) a.push_back(anyValue(depth - 1));
        return a;
      }
      default: {
        MySettings::Document o = MySettings::Document::object();
        for (int i = below(4); i > 0; --i) o[pick<std::string>({"a", "b", "D1", "x y"})] = anyValue(depth - 1);
        return o;
      }
    }
  }

  // Bytes of a settings document: a generated object, sometimes damaged.
  QByteArray settingsBytes() {
    static const std::vector<std::string> keys = [] {
      std::vector<std::string> all = TestSupport::writtenSettingsKeys();
      all.insert(all.end(), {"Unknown", "\xc3\xa9", ""});
      return all;
    }();
    MySettings::Document doc = MySettings::Document::object();
    doc["FirstStart"] = false;
    for (int i = below(24); i > 0; --i) doc[pick(keys)] = anyValue(below(12));
    std::string text = doc.dump(chance(50) ? 2 : -1);
    if (chance(15)) {
      // An overflowing literal that no generated double writes.
      const size_t at = text.find(':');
      if (at != std::string::npos) text.insert(at + 1, "1e400,\"Overflow\":");
    }
    QByteArray bytes = QByteArray::fromStdString(text);
    if (chance(20)) damage(bytes);
    return bytes;
  }

  // Bytes of a hinge file: a settings document that usually holds every
  // hinge key with a plausible number, sometimes a bad one, sometimes damaged.
  QByteArray hingeBytes() {
    static const std::vector<std::string> keys = {"D1",     "D2",        "dZ",   "Height",
                                                  "Length", "Thickness", "Emod", "MaxStress"};
    MySettings::Document doc = MySettings::Document::object();
    doc["Metric"] = chance(90) ? MySettings::Document(chance(50)) : anyValue(1);
    for (const std::string& key : keys) {
      if (chance(5)) continue;
      doc[key] = chance(90) ? MySettings::Document(static_cast<double>(below(100000)) / (1 + below(1000)))
                            : anyValue(1);
    }
    doc["SelectedMaterial"] = chance(90) ? MySettings::Document(below(20) - 1) : anyValue(1);
    if (chance(50)) {
      doc["SelectedMaterialName"] =
          chance(90) ? MySettings::Document(pick<std::string>({"", "Aluminum", "Tool Steel", "Gr\xc3\xbc\xc3\x9f"}))
                     : anyValue(1);
      doc["SelectedMaterialCode"] =
          chance(90) ? MySettings::Document(pick<std::string>({"", "6061-T6 HV=107", "S235", "X"})) : anyValue(1);
    }
    if (chance(20)) doc[pick<std::string>({"Unknown", "Language", "WindowLeft"})] = anyValue(3);
    QByteArray bytes = QByteArray::fromStdString(doc.dump(2));
    if (chance(10)) damage(bytes);
    return bytes;
  }

  // Bytes of a material list: lines of any field count and content, some
  // padded with empty cells as a spreadsheet writes them, some starting with
  // a U+FEFF, in one of the encodings users' files come in or each line in
  // its own, sometimes damaged.
  QByteArray materialListBytes() {
    QStringList lines{QStringLiteral("Name,Code,E,S,Eksi,Spsi")};
    for (int i = below(12); i > 0; --i) {
      QStringList fields;
      fields << pick<QString>({QStringLiteral("Steel"), QStringLiteral("Grüße"), QStringLiteral(""),
                               QStringLiteral(" "), QStringLiteral("€ \u00e9"), QStringLiteral("a\tb")});
      if (chance(5)) fields.back().prepend(QChar(0xFEFF));
      fields << pick<QString>({QStringLiteral("S235"), QStringLiteral(""), QStringLiteral("HV=68")});
      for (int f = below(7); f > 0; --f) {
        fields << (chance(60) ? QString::number(anyDouble(), 'g', 1 + below(17)) : numberText());
      }
      for (int f = chance(20) ? below(5) : 0; f > 0; --f) fields << QString();
      lines << fields.join(QLatin1Char(','));
      if (chance(10)) lines << QString();
    }
    const QString ending = pick<QString>({QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r")});
    QString text = lines.join(ending);
    if (chance(30)) text += ending;
    QByteArray bytes;
    switch (below(5)) {
      case 0:
        bytes = text.toLatin1();
        break;
      case 1: {
        QStringEncoder encoder(QStringEncoder::Utf16LE);
        bytes = QByteArray("\xFF\xFE") + QByteArray(encoder.encode(text));
        break;
      }
      case 2:
        for (qsizetype i = 0; i < lines.size(); ++i) {
          if (i > 0) bytes += ending.toLatin1();
          bytes += chance(50) ? lines[i].toLatin1() : lines[i].toUtf8();
        }
        break;
      default:
        bytes = text.toUtf8();
    }
    if (chance(15)) damage(bytes);
    return bytes;
  }

  void damage(QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    const int at = below(static_cast<int>(bytes.size()));
    switch (below(3)) {
      case 0:
        bytes.truncate(at);
        break;
      case 1:
        bytes[at] = static_cast<char>(below(256));
        break;
      default:
        bytes.insert(at, QByteArray(1 + below(4), static_cast<char>(below(256))));
    }
  }

 private:
  std::mt19937_64 engine_;
};

// A stored number text: unreadable is allowed (it is stored as 0), a value
// that is not finite is not.
bool finiteOrUnreadable(const QString& text) {
  // strtod reads the most: "inf", "nan", hexadecimal and overflowing texts.
  const std::string bytes = text.toStdString();
  char* end = nullptr;
  const double value = std::strtod(bytes.c_str(), &end);
  return end == bytes.c_str() || std::isfinite(value);
}

// The settings as the program uses them; an input by the number it holds
// (a 19-digit integer and the double it is written as are the same input).
QStringList fieldsOf(const MySettings& s) {
  QStringList fields{s.Language,
                     QString::number(s.FirstStart),
                     QString::number(s.SettingsSaveAtExit),
                     QString::number(s.Metric),
                     QString::number(s.SelectedMaterial),
                     s.SelectedMaterialName,
                     s.SelectedMaterialCode,
                     QString::number(s.WindowLeft),
                     QString::number(s.WindowTop),
                     QString::number(s.MessageCHMshown),
                     QString::number(s.CHMviewerPresent),
                     s.LastCheckForUpdate,
                     QString::number(s.UpdateCheckPeriod)};
  for (const QString& input : {s.D1, s.D2, s.Height, s.Length, s.Thickness, s.dZ, s.Emod, s.MaxStress}) {
    bool ok = false;
    const double value = QLocale::c().toDouble(input, &ok);
    fields << (ok ? QString::number(value, 'g', 17) : QStringLiteral("unreadable ") + input);
  }
  return fields;
}

class RandomisedReadersTest : public LifecycleTest {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    seed = runSeed();
    random = std::make_unique<Random>(seed);
  }
  // Repeat the run with: ORVALIN_RANDOM_SEED=<seed>
  std::string seedNote() const { return "seed " + std::to_string(seed); }

  // Reads the settings file as a start of the program does; true when it
  // was read (false: refused as not a settings document, and the user told).
  bool readSettings() {
    freshProcessState();
    try {
      MySettings::getInstance().Initialize();
      return true;
    } catch (const Globals::CautionException&) {
      return false;
    }
  }

  quint64 seed = 0;
  std::unique_ptr<Random> random;
};

TEST_F(RandomisedReadersTest, SettingsDocuments) {
  SCOPED_TRACE(seedNote());
  const QString kept = iniPath() + QStringLiteral(".bad");
  int refused = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    QFile::remove(kept);
    const QByteArray planted = random->settingsBytes();
    writeIni(planted);
    const bool read = readSettings();
    MySettings& prefs = MySettings::getInstance();
    const QStringList first = fieldsOf(prefs);
    for (const QString& input :
         {prefs.D1, prefs.D2, prefs.Height, prefs.Length, prefs.Thickness, prefs.dZ, prefs.Emod, prefs.MaxStress}) {
      ASSERT_TRUE(finiteOrUnreadable(input)) << input.toStdString() << " from " << planted.toStdString();
    }
    // The closing writes the settings.
    const bool written = prefs.WriteSettingsFile();
    if (!read) {
      // Not read whole: the user's bytes are kept aside, unchanged.
      ASSERT_EQ(readBytes(kept), planted) << planted.toStdString();
      ++refused;
      continue;
    }
    ASSERT_TRUE(written) << planted.toStdString();
    ASSERT_TRUE(QFile::exists(kept) == false) << planted.toStdString();
    const QByteArray once = iniBytes();
    // What was written reads back as the same values and is written back as
    // the same document (unknown keys included).
    ASSERT_TRUE(readSettings()) << once.toStdString();
    ASSERT_EQ(fieldsOf(MySettings::getInstance()), first) << planted.toStdString() << "\n" << once.toStdString();
    ASSERT_TRUE(MySettings::getInstance().WriteSettingsFile());
    ASSERT_EQ(MySettings::ParseDocument(QString::fromUtf8(iniBytes())),
              MySettings::ParseDocument(QString::fromUtf8(once)))
        << planted.toStdString();
  }
  // Both roads were taken.
  EXPECT_GT(refused, 3);
  EXPECT_LT(refused, 60);
}

// The same documents met by a start and a close of the program: the opening
// puts the inputs into the fields, the closing writes the file.
TEST_F(RandomisedReadersTest, SettingsDocumentsThroughAStartAndAClose) {
  SCOPED_TRACE(seedNote());
  // A document that asks for the first start gets the dialog, closed as is.
  FirstTimeWindow::setDriverForTesting([](FirstTimeWindow&) {});
  const QString kept = iniPath() + QStringLiteral(".bad");
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    QFile::remove(kept);
    const QByteArray planted = random->settingsBytes();
    writeIni(planted);
    LifeWindow& w = restart();
    for (const NumTextFieldDimension* field : {w.txtD1, w.txtD2, w.txtH, w.txtL, w.txtT, w.txtDZ}) {
      ASSERT_TRUE(std::isfinite(field->MetricSIvalue())) << field->text().toStdString();
    }
    ASSERT_TRUE(std::isfinite(w.txtMaxS->MetricSIvalue()));
    w.close();
    // A file the start could not read is kept aside, or left where it was.
    if (QFile::exists(kept)) {
      ASSERT_EQ(readBytes(kept), planted);
    } else if (std::any_of(messages.begin(), messages.end(), [](const QString& m) {
                 return m.startsWith(MySettings::kSettingsFileLeftAlone(QString()));
               })) {
      ASSERT_EQ(iniBytes(), planted);
    }
    // An unreadable document is no fault of the program: told, never reported.
    ASSERT_TRUE(reportsAt(QStringLiteral("OrvalinMain.InitSettings")).isEmpty());
    errorReports.clear();
    messages.clear();
  }
}

// Hinge files: generated documents with every hinge key most of the time.
// A refused file changes no field; a taken one gives finite inputs; loading
// never writes the file; what Save writes loads back as the same inputs.
TEST_F(RandomisedReadersTest, HingeFiles) {
  SCOPED_TRACE(seedNote());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString planted = folder.filePath(QStringLiteral("planted.json"));
  const QString saved = folder.filePath(QStringLiteral("saved.json"));
  std::optional<QString> chosen;
  FileDialogBackend::setForTesting([&](const FileDialogRequest&) { return chosen; });
  writeIni(storedSettings());
  LifeWindow& w = open();
  const auto inputs = [&w] {
    QStringList texts;
    for (const QLineEdit* f : std::initializer_list<const QLineEdit*>{w.txtD1, w.txtD2, w.txtH, w.txtL, w.txtT, w.txtDZ,
                                                                      w.txtEmod, w.txtMaxS}) {
      texts << f->text();
    }
    return texts;
  };
  int taken = 0;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const QByteArray bytes = random->hingeBytes();
    writeBytes(planted, bytes);
    const QStringList before = inputs();
    messages.clear();
    chosen = planted;
    w.menuItem(QStringLiteral("FileLoadConfig"))->trigger();
    ASSERT_EQ(readBytes(planted), bytes);
    if (!messages.empty()) {
      ASSERT_EQ(inputs(), before) << "a refused file changed the inputs:\n" << bytes.toStdString();
      continue;
    }
    ++taken;
    for (const NumTextFieldDimension* field : {w.txtD1, w.txtD2, w.txtH, w.txtL, w.txtT, w.txtDZ}) {
      ASSERT_TRUE(std::isfinite(field->MetricSIvalue())) << field->text().toStdString();
    }
    ASSERT_TRUE(std::isfinite(w.txtMaxS->MetricSIvalue())) << w.txtMaxS->text().toStdString();
    const QStringList loaded = inputs();
    chosen = saved;
    w.menuItem(QStringLiteral("FileSaveConfig"))->trigger();
    chosen = saved;
    w.menuItem(QStringLiteral("FileLoadConfig"))->trigger();
    ASSERT_TRUE(messages.empty()) << messages.front().toStdString();
    ASSERT_EQ(inputs(), loaded) << bytes.toStdString() << "\n" << readBytes(saved).toStdString();
  }
  FileDialogBackend::setForTesting({});
  EXPECT_GT(taken, 3);
  EXPECT_TRUE(errorReports.empty()) << errorReports.front().toStdString();
}

TEST_F(RandomisedReadersTest, MaterialLists) {
  SCOPED_TRACE(seedNote());
  writeIni(storedSettings());
  LifeWindow& w = open();
  const QString listPath = settingsFolder() + QLatin1Char('/') + MyBaseWindow::MatListFileName();
  int rewritten = 0;
  int leftAlone = 0;
  // Most generated lines cannot be read (half of all random numbers are
  // negative), so a list read whole, the road that writes back, is rare:
  // enough rounds that it is taken a few times whatever the seed (with 360,
  // about one seed in a hundred took it only twice).
  for (int round = 0; round < 1000; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const QByteArray planted = random->materialListBytes();
    writeBytes(listPath, planted);
    messages.clear();
    MyBaseWindow::resetSharedStateForTesting();
    MyBaseWindow::Language = QStringLiteral("en");
    w.reloadMaterials();
    const bool skipped = !messages.empty();
    const QByteArray after = readBytes(listPath);
    if (skipped) {
      ASSERT_EQ(after, planted) << "a list not read whole was rewritten";
      ++leftAlone;
    }
    // Every value shown is a finite number.
    QStringList shown;
    for (int r = 0; r < w.lstMat->RowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < 4; ++c) cells << w.lstMat->CellText(r, c);
      for (int c = 2; c < 4; ++c) {
        bool ok = false;
        const double value = NumberFormat::parse(cells[c], &ok);
        ASSERT_TRUE(ok && std::isfinite(value)) << cells[c].toStdString() << " shown from\n" << planted.toStdString();
      }
      shown << cells.join(QLatin1Char('\t'));
    }
    if (after != planted) {
      ++rewritten;
      // Written back: reading it again shows the same rows and changes
      // nothing more.
      messages.clear();
      MyBaseWindow::resetSharedStateForTesting();
      MyBaseWindow::Language = QStringLiteral("en");
      w.reloadMaterials();
      EXPECT_TRUE(messages.empty());
      QStringList again;
      for (int r = 0; r < w.lstMat->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c) cells << w.lstMat->CellText(r, c);
        again << cells.join(QLatin1Char('\t'));
      }
      ASSERT_EQ(again, shown) << planted.toStdString();
      ASSERT_EQ(readBytes(listPath), after) << planted.toStdString();
    }
  }
  // Both roads were taken.
  EXPECT_GT(rewritten, 2);
  EXPECT_GT(leftAlone, 2);
  EXPECT_TRUE(errorReports.empty()) << errorReports.front().toStdString();
}

TEST_F(RandomisedReadersTest, NumberTextsInEveryLocale) {
  SCOPED_TRACE(seedNote());
  const std::vector<QLocale> locales = {QLocale::c(),
                                        QLocale(QStringLiteral("en_US")),
                                        QLocale(QStringLiteral("de_DE")),
                                        QLocale(QStringLiteral("fr_FR")),
                                        QLocale(QStringLiteral("nl_NL")),
                                        QLocale(QStringLiteral("es_ES"))};
  for (int round = 0; round < 3000; ++round) {
    const QLocale& locale = random->pick(locales);
    const QString text = random->numberText();
    bool ok = false;
    const double value = NumberFormat::parse(text, &ok, locale);
    ASSERT_TRUE(ok ? std::isfinite(value) : value == 0) << text.toStdString() << " in " << locale.name().toStdString();

    // A finite value written with all its digits reads back as itself.
    const double d = random->anyDouble();
    if (!std::isfinite(d)) continue;
    const QString written = NumberFormat::format(d, QStringLiteral("0.################E+000"), locale);
    const double back = NumberFormat::parse(written, &ok, locale);
    ASSERT_TRUE(ok) << written.toStdString();
    ASSERT_EQ(back, d) << written.toStdString() << " in " << locale.name().toStdString();
  }
}

TEST_F(RandomisedReadersTest, InputFieldTexts) {
  SCOPED_TRACE(seedNote());
  NumTextFieldDimension dimension;
  NumTextFieldYieldStress stress;
  NumTextFieldYoungsMod modulus;
  const std::vector<QString> locales = {QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("fr_FR")};
  for (int round = 0; round < 600; ++round) {
    TestSupport::ScopedLocale locale(random->pick(locales));
    const QString text = random->numberText();
    SCOPED_TRACE(text.toStdString());
    dimension.Unit = random->chance(50) ? QStringLiteral("mm") : QStringLiteral("mil");
    stress.Unit = random->chance(50) ? QStringLiteral("MPa") : QStringLiteral("psi");
    modulus.Unit = random->chance(50) ? QStringLiteral("GPa") : QStringLiteral("ksi");
    dimension.setText(text);
    stress.setText(text);
    modulus.setText(text);
    ASSERT_TRUE(std::isfinite(dimension.MetricSIvalue()));
    ASSERT_TRUE(std::isfinite(stress.MetricSIvalue()));
    (void)modulus.MetricSIvalue();  // an integer: no value can be non-finite, none may be undefined

    // Text that comes in past the keys (an input method, a paste) is taken
    // only when the keys could have typed it.
    const QString before = dimension.text();
    QInputMethodEvent commit;
    commit.setCommitString(random->numberText());
    QApplication::sendEvent(&dimension, &commit);
    ASSERT_TRUE(dimension.text() == before || NumTextField::CouldBeTyped(dimension.text()))
        << dimension.text().toStdString();
  }
}

}  // namespace
}  // namespace lifecycle
