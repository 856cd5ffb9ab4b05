#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "common/DesktopServices.h"
#include "core/MessageDialogBackend.h"
#include "core/RWfiles.h"
#include "platform/SystemEnvironment.h"
#include "platform/SystemLog.h"
#include "platform/TextCatalogue.h"
#include "widgets/InterfaceLanguage.h"
#include "widgets/ProjectPictures.h"

namespace {

struct PictureFile {
  const char* name;
  int width;
  int height;
};

const PictureFile kInstalled[] = {
    {"Variabelen-Transp.gif", 285, 204},
    {"Web16x16.png", 16, 16},
    {"Mail16x16.png", 16, 16},
    {"us.png", 16, 16},
    {"nl.png", 16, 16},
    {"nl@2x.png", 32, 32},
    {"nl@3x.png", 48, 48},
    {"de.png", 16, 16},
    {"fr.png", 16, 16},
    {"es.png", 16, 16},
};

// Points the program folder at a folder of the test's own and starts with
// empty caches; puts the build dir and empty caches back afterwards. Error
// reports and messages are recorded.
class ProjectPicturesInFolder : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SystemEnvironment::setProgramFolderForTesting(dir_.path());
    ProjectPictures::resetForTesting();
    SystemLog::setSinkForTesting(
        [this](int, const char*, const QByteArray& text) { reports_.push_back(QString::fromUtf8(text)); });
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      messages_.push_back(request);
      return MessageDialogAnswer::Dismissed;
    });
  }
  void TearDown() override {
    SystemEnvironment::setProgramFolderForTesting(TestSupport::buildDir());
    ProjectPictures::resetForTesting();
    SystemLog::setSinkForTesting({});
    MessageDialogBackend::setForTesting({});
    DesktopServices::install();  // the windows' language for the cautions again
    TextCatalogue::reset();
  }
  QString pathOf(const QString& name) const { return QDir::toNativeSeparators(dir_.filePath(name)); }
  void install(const QString& name) {
    ASSERT_TRUE(QFile::copy(QDir(TestSupport::buildDir()).filePath(name), dir_.filePath(name))) << name.toStdString();
  }
  void remove(const QString& name) { ASSERT_TRUE(QFile::remove(dir_.filePath(name))); }
  void write(const QString& name, const QByteArray& bytes) {
    QFile f(dir_.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  QTemporaryDir dir_;
  std::vector<QString> reports_;
  std::vector<MessageDialogRequest> messages_;
};

QImage rgba(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

TEST(ProjectPictures, EveryPictureIsInstalledBesideTheProgramAndDecodesAtItsSize) {
  for (const PictureFile& f : kInstalled) {
    SCOPED_TRACE(f.name);
    QImageReader reader(QDir(SystemEnvironment::programFolder()).filePath(QString::fromLatin1(f.name)));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(f.width, f.height));
    EXPECT_TRUE(image.hasAlphaChannel());
  }
}

TEST(ProjectPictures, SketchHasATransparentBackgroundAndADrawing) {
  const QImage sketch = rgba(ProjectPictures::VariabelenTransp());
  ASSERT_EQ(sketch.size(), QSize(285, 204));
  int transparent = 0, dark = 0;
  for (int y = 0; y < sketch.height(); ++y) {
    for (int x = 0; x < sketch.width(); ++x) {
      const QColor c = sketch.pixelColor(x, y);
      if (c.alpha() == 0) ++transparent;
      if (c.alpha() == 255 && c.lightness() < 100) ++dark;
    }
  }
  // Corners are background; most of the picture shows the window through it,
  // and the outlines, dimension lines and labels are drawn in dark ink.
  for (const QPoint corner : {QPoint(0, 0), QPoint(284, 0), QPoint(0, 203), QPoint(284, 203)})
    EXPECT_EQ(sketch.pixelColor(corner).alpha(), 0);
  EXPECT_GT(transparent, sketch.width() * sketch.height() / 3);
  EXPECT_GT(dark, 500);
}

TEST(ProjectPictures, FlagsShowTheirOwnColours) {
  struct FlagColours {
    QPixmap (*getter)();
    QPoint at;
    QColor expected;
  };
  // Sampled inside the 16 x 12 flag (rows 2 to 13 of the icon).
  const FlagColours cases[] = {
      {&ProjectPictures::nl, {8, 3}, QColor(174, 28, 40)},  {&ProjectPictures::nl, {8, 12}, QColor(33, 70, 139)},
      {&ProjectPictures::de, {8, 3}, QColor(0, 0, 0)},      {&ProjectPictures::de, {8, 12}, QColor(255, 206, 0)},
      {&ProjectPictures::fr, {2, 8}, QColor(0, 35, 149)},   {&ProjectPictures::fr, {13, 8}, QColor(237, 41, 57)},
      {&ProjectPictures::es, {12, 8}, QColor(241, 191, 0)}, {&ProjectPictures::es, {12, 3}, QColor(170, 21, 27)},
      {&ProjectPictures::us, {2, 3}, QColor(60, 59, 110)},  {&ProjectPictures::us, {12, 4}, QColor(178, 34, 52)},
  };
  for (const FlagColours& c : cases) {
    const QImage image = rgba(c.getter());
    EXPECT_EQ(image.pixelColor(c.at), c.expected) << "at " << c.at.x() << "," << c.at.y();
  }
  // Above and below the flag the icon is transparent.
  EXPECT_EQ(rgba(ProjectPictures::us()).pixelColor(8, 0).alpha(), 0);
  EXPECT_EQ(rgba(ProjectPictures::us()).pixelColor(8, 15).alpha(), 0);
}

TEST(ProjectPictures, EveryGetterKeepsItsPictureAndGivesTheSameOneAgain) {
  QPixmap (*const getters[])() = {&ProjectPictures::us,        &ProjectPictures::nl,
                                  &ProjectPictures::de,        &ProjectPictures::fr,
                                  &ProjectPictures::es,        &ProjectPictures::Web16x16,
                                  &ProjectPictures::Mail16x16, &ProjectPictures::VariabelenTransp};
  for (auto getter : getters) {
    const QPixmap first = getter();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(getter().cacheKey(), first.cacheKey());
  }
  EXPECT_EQ(ProjectPictures::Web16x16().deviceIndependentSize(), QSizeF(16, 16));
  EXPECT_EQ(ProjectPictures::Mail16x16().deviceIndependentSize(), QSizeF(16, 16));
}

TEST(ProjectPictures, FlagForLanguageCode) {
  struct CodeFlag {
    const char* code;
    QPixmap (*flag)();
  };
  const CodeFlag cases[] = {
      {"nl", &ProjectPictures::nl}, {"de", &ProjectPictures::de},    {"fr", &ProjectPictures::fr},
      {"es", &ProjectPictures::es}, {"en", &ProjectPictures::us},    {"", &ProjectPictures::us},
      {"it", &ProjectPictures::us}, {"us", &ProjectPictures::us},    {"NL", &ProjectPictures::nl},
      {"De", &ProjectPictures::de}, {"nl_NL", &ProjectPictures::us},
  };
  for (const CodeFlag& c : cases) {
    EXPECT_EQ(ProjectPictures::flagForLanguage(QString::fromLatin1(c.code)).cacheKey(), c.flag().cacheKey())
        << "code \"" << c.code << "\"";
  }
}

TEST_F(ProjectPicturesInFolder, MissingFileGivesNoPictureAndIsTriedAgainUntilItLoads) {
  EXPECT_TRUE(ProjectPictures::us().isNull());
  EXPECT_TRUE(ProjectPictures::VariabelenTransp().isNull());
  EXPECT_TRUE(ProjectPictures::flagForLanguage("it").isNull());

  install("us.png");
  install("Variabelen-Transp.gif");
  const QPixmap us = ProjectPictures::us();
  ASSERT_FALSE(us.isNull());
  ASSERT_FALSE(ProjectPictures::VariabelenTransp().isNull());

  // Once loaded, the picture is kept: the file is not read again.
  remove("us.png");
  EXPECT_EQ(ProjectPictures::us().cacheKey(), us.cacheKey());
}

TEST_F(ProjectPicturesInFolder, BrokenFileGivesNoPicture) {
  write("de.png", "not a picture at all");
  write("Variabelen-Transp.gif", QByteArray("GIF89a\x1d\x01", 8));
  EXPECT_TRUE(ProjectPictures::de().isNull());
  EXPECT_TRUE(ProjectPictures::VariabelenTransp().isNull());
}

TEST_F(ProjectPicturesInFolder, DutchFlagTakesTheResolutionThatSuitsTheScreen) {
  const QStringList names = {"nl.png", "nl@2x.png", "nl@3x.png"};
  for (const QString& n : names) install(n);

  struct Choice {
    qreal screen;
    int pixels;
  };
  for (const Choice c : {Choice{1.0, 16}, Choice{1.25, 32}, Choice{2.0, 32}, Choice{3.0, 48}, Choice{4.0, 48}}) {
    const QPixmap p = ProjectPictures::loadFromFiles(names, c.screen);
    EXPECT_EQ(p.size(), QSize(c.pixels, c.pixels)) << "screen " << c.screen;
    EXPECT_EQ(p.deviceIndependentSize(), QSizeF(16, 16)) << "screen " << c.screen;
  }

  // A missing finer file is left out; without the 1x file there is no picture.
  remove("nl@2x.png");
  EXPECT_EQ(ProjectPictures::loadFromFiles(names, 2.0).size(), QSize(48, 48));
  remove("nl@3x.png");
  EXPECT_EQ(ProjectPictures::loadFromFiles(names, 2.0).size(), QSize(16, 16));
  install("nl@2x.png");
  remove("nl.png");
  EXPECT_TRUE(ProjectPictures::loadFromFiles(names, 2.0).isNull());
  EXPECT_TRUE(ProjectPictures::nl().isNull());
}

// The caution that names these files of the folder with their reasons.
QString cautionOf(const QString& language, const std::vector<std::pair<QString, QString>>& files) {
  if (files.size() == 1) return ProjectPictures::kPictureUnreadable(language).arg(files[0].first, files[0].second);
  QStringList entries;
  for (const auto& [path, reason] : files) entries.append(path + QLatin1Char('\r') + reason);
  return ProjectPictures::kPicturesUnreadable(language).arg(entries.join(QStringLiteral("\r\r")));
}

// Runs the event loop for a while, as the program waits for the user.
void idle(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QTest::qWait(10);
}

// A picture file that cannot be read is told once a run, in a caution in the
// windows' language that names the whole path of the file and why; the
// program goes on without the picture, and no program fault is reported.
// The getters never show the caution themselves: it comes from the event
// loop, and names every file that failed until then.
TEST_F(ProjectPicturesInFolder, UnreadablePicturesAreToldOnceInOneCautionWithTheirPathsAndWhy) {
  InterfaceLanguage::setSource([] { return QStringLiteral("de"); });
  const QString de = QStringLiteral("de");
  // The program's catalogues beside it, as installed.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("translations")));
  install("translations/orvalin_de.qm");
  TextCatalogue::reset();
  write("de.png", "not a picture at all");
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("fr.png")));
  ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("nowhere.png")), dir_.filePath(QStringLiteral("es.png"))));
  write("Variabelen-Transp.gif", QByteArray("GIF89a\x1d\x01", 8));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(ProjectPictures::us().isNull());
    EXPECT_TRUE(ProjectPictures::de().isNull());
    EXPECT_TRUE(ProjectPictures::fr().isNull());
    EXPECT_TRUE(ProjectPictures::es().isNull());
    EXPECT_TRUE(ProjectPictures::flagIconForLanguage("en").isNull());
    EXPECT_TRUE(ProjectPictures::flagIconForLanguage("de").isNull());
    EXPECT_TRUE(ProjectPictures::Web16x16().isNull());
    EXPECT_TRUE(ProjectPictures::VariabelenTransp().isNull());
  }
  EXPECT_TRUE(messages_.empty());
  QApplication::processEvents();
  ASSERT_EQ(messages_.size(), 1u);
  const MessageDialogRequest& caution = messages_[0];
  EXPECT_EQ(caution.message, cautionOf(de, {{pathOf("us.png"), ProjectPictures::kFileMissing(de)},
                                            {pathOf("de.png"), ProjectPictures::kNotAPicture(de)},
                                            {pathOf("fr.png"), RWfiles::kNotARegularFile(de)},
                                            {pathOf("es.png"), RWfiles::kLinkToNothing(de)},
                                            {pathOf("Web16x16.png"), ProjectPictures::kFileMissing(de)},
                                            {pathOf("Variabelen-Transp.gif"), ProjectPictures::kNotAPicture(de)}}));
  EXPECT_TRUE(caution.message.contains(dir_.path() + QStringLiteral("/Variabelen-Transp.gif")));
  EXPECT_EQ(caution.iconKind, 1);  // caution
  EXPECT_EQ(caution.actionCaption, QStringLiteral("OK"));
  EXPECT_FALSE(caution.secondVisible);
  EXPECT_NE(ProjectPictures::kPicturesUnreadable(de), ProjectPictures::kPicturesUnreadable(QStringLiteral("en")));
  EXPECT_NE(RWfiles::kLinkToNothing(de), RWfiles::kLinkToNothing(QStringLiteral("en")));
  EXPECT_TRUE(reports_.empty());

  // A finer Dutch flag that is wanting is told too, once, on its own; the
  // flag shows in the resolutions there are.
  install("nl.png");
  install("nl@3x.png");
  EXPECT_FALSE(ProjectPictures::nl().isNull());
  EXPECT_FALSE(ProjectPictures::iconOf(&ProjectPictures::nl).isNull());
  EXPECT_FALSE(ProjectPictures::loadFromFiles({"nl.png", "nl@2x.png"}, 2.0).isNull());
  QApplication::processEvents();
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_.back().message, cautionOf(de, {{pathOf("nl@2x.png"), ProjectPictures::kFileMissing(de)}}));

  // Mended, the picture loads at the next request, and nothing more is said.
  remove("de.png");
  install("de.png");
  EXPECT_FALSE(ProjectPictures::de().isNull());
  // Still broken, the others are tried again without a word.
  EXPECT_TRUE(ProjectPictures::es().isNull());
  EXPECT_TRUE(ProjectPictures::us().isNull());
  idle(100);
  EXPECT_EQ(messages_.size(), 2u);
}

// A modal box must not run while a popup is open (a menu being popped up
// or walked through by the keyboard): the caution waits until the last
// popup has closed, gathers what failed meanwhile, and speaks the language
// the windows speak by then. Nor does a caution open over another one.
TEST_F(ProjectPicturesInFolder, TheCautionWaitsUntilNoPopupNorCautionIsOpen) {
  QString language = QStringLiteral("en");
  InterfaceLanguage::setSource([&language] { return language; });
  QWidget window;
  window.resize(200, 100);
  window.show();
  QMenu menu;
  menu.addAction(QStringLiteral("An item"));
  menu.popup(window.mapToGlobal(QPoint(10, 10)));
  ASSERT_EQ(QApplication::activePopupWidget(), &menu);
  EXPECT_TRUE(ProjectPictures::us().isNull());
  idle(150);
  EXPECT_TRUE(ProjectPictures::de().isNull());
  language = QStringLiteral("fr");
  idle(150);
  EXPECT_TRUE(messages_.empty());
  menu.close();
  idle(150);
  ASSERT_EQ(messages_.size(), 1u);
  const QString fr = QStringLiteral("fr");
  EXPECT_EQ(messages_[0].message, cautionOf(fr, {{pathOf("us.png"), ProjectPictures::kFileMissing(fr)},
                                                 {pathOf("de.png"), ProjectPictures::kFileMissing(fr)}}));

  // A picture that fails while the caution is open is told after it.
  int open = 0;
  int overlapping = 0;
  MessageDialogBackend::setForTesting([&](const MessageDialogRequest& request) {
    if (open > 0) ++overlapping;
    ++open;
    messages_.push_back(request);
    if (messages_.size() == 2) {
      EXPECT_TRUE(ProjectPictures::es().isNull());
      idle(150);
    }
    --open;
    return MessageDialogAnswer::Dismissed;
  });
  EXPECT_TRUE(ProjectPictures::fr().isNull());
  idle(300);
  ASSERT_EQ(messages_.size(), 3u);
  EXPECT_EQ(overlapping, 0);
  EXPECT_EQ(messages_[1].message, cautionOf(fr, {{pathOf("fr.png"), ProjectPictures::kFileMissing(fr)}}));
  EXPECT_EQ(messages_[2].message, cautionOf(fr, {{pathOf("es.png"), ProjectPictures::kFileMissing(fr)}}));
  EXPECT_TRUE(reports_.empty());
}

// A picture the program may not read is told with that reason. (Root reads
// every file, so there the case cannot arise.)
TEST_F(ProjectPicturesInFolder, APictureWithoutPermissionToReadIsToldSo) {
  install("de.png");
  ASSERT_TRUE(QFile::setPermissions(dir_.filePath(QStringLiteral("de.png")), QFileDevice::WriteOwner));
  if (QFile(dir_.filePath(QStringLiteral("de.png"))).open(QIODevice::ReadOnly))
    GTEST_SKIP() << "this user reads files without read permission";
  EXPECT_TRUE(ProjectPictures::de().isNull());
  QApplication::processEvents();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].message, ProjectPictures::kPictureUnreadable(QString()).arg(
                                      pathOf(QStringLiteral("de.png")), ProjectPictures::kNoPermission(QString())));
}

// The Dutch flag's icon holds all three resolutions, so every screen draws
// its own; the other flags hold their one.
TEST_F(ProjectPicturesInFolder, DutchFlagIconHoldsEveryResolution) {
  for (const char* name : {"nl.png", "nl@2x.png", "nl@3x.png", "de.png"}) install(QString::fromLatin1(name));
  const QIcon nl = ProjectPictures::iconOf(&ProjectPictures::nl);
  EXPECT_EQ(nl.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
  for (const qreal ratio : {1.0, 2.0, 3.0}) {
    const QPixmap shown = nl.pixmap(QSize(16, 16), ratio);
    EXPECT_EQ(shown.size(), QSize(16, 16) * ratio) << ratio;
    EXPECT_EQ(rgba(shown).pixelColor(shown.width() / 2, shown.height() / 5), QColor(174, 28, 40)) << ratio;
  }
  EXPECT_EQ(ProjectPictures::flagIconForLanguage("nl").cacheKey(), nl.cacheKey());
  EXPECT_EQ(ProjectPictures::flagIconForLanguage("de").availableSizes(), (QList<QSize>{{16, 16}}));
  EXPECT_TRUE(reports_.empty());
  EXPECT_TRUE(messages_.empty());
}
