#include "widgets/ProjectPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <map>
#include <set>

#include "core/MyMessageBox.h"
#include "core/RWfiles.h"
#include "platform/SystemEnvironment.h"
#include "platform/TextCatalogue.h"
#include "widgets/InterfaceLanguage.h"

namespace {

// The picture files told about in this run, by their whole path.
std::set<QString>& toldFiles() {
  static std::set<QString> paths;
  return paths;
}

QStringList& filesReadSoFar() {
  static QStringList names;
  return names;
}

// A picture left out would look like a fault of the program: say once which
// file is wanting and why, so a broken installation can be mended. The
// program goes on without the picture.
void tellUnreadable(const QString& path, const QString& reason, const QString& language) {
  if (!toldFiles().insert(path).second) return;
  MyMessageBox box;
  box.Language = language;
  box.ShowMsg(ProjectPictures::kPictureUnreadable(language).arg(QDir::toNativeSeparators(path), reason),
              QStringLiteral("CautionIcon"), MyMessageBox::kOK(language));
}

// Only a regular file is read: a pipe in a picture's place would block the
// program. A null image when there is none; *reason then says why.
QImage readPictureFile(const QString& path, QString* reason, const QString& language) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) {
    *reason = ProjectPictures::kFileMissing(language);
    return {};
  }
  if (!info.isFile()) {
    *reason = RWfiles::kNotARegularFile(language);
    return {};
  }
  if (!info.isReadable()) {
    *reason = ProjectPictures::kNoPermission(language);
    return {};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *reason = file.errorString();
    return {};
  }
  QImageReader reader(&file);
  QImage image = reader.read();
  if (image.isNull()) *reason = ProjectPictures::kNotAPicture(language);
  return image;
}

QImage readPicture(const QString& name) {
  filesReadSoFar().append(name);
  const QString path = QDir(SystemEnvironment::programFolder()).filePath(name);
  const QString language = InterfaceLanguage::current();
  QString reason;
  QImage image = readPictureFile(path, &reason, language);
  if (image.isNull()) tellUnreadable(path, reason, language);
  return image;
}

qreal screenPixelRatio() {
  // The pictures are first asked for when the menu bar is built, after the
  // application object exists; without one there is no screen to suit.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? qApp->devicePixelRatio() : 1.0;
}

// The cache of one getter. A null result is stored like any other, but a
// null cache is filled again on the next request, so only a picture that
// loaded is kept for good.
struct Cache {
  bool setUp = false;
  QPixmap picture;

  template <typename Load>
  QPixmap get(Load&& load) {
    if (!setUp) {
      setUp = true;
      picture = QPixmap();
    }
    if (picture.isNull()) picture = load();
    return picture;
  }
};

struct Caches {
  Cache us, nl, de, fr, es, web, mail, sketch;
  std::map<QPixmap (*)(), QIcon> icons;
};

Caches& caches() {
  static Caches all;
  return all;
}

QPixmap oneFile(Cache& cache, const char* name) {
  return cache.get([name] { return ProjectPictures::loadFromFiles({QString::fromLatin1(name)}, 1.0); });
}

}  // namespace

namespace ProjectPictures {

QPixmap us() { return oneFile(caches().us, "us.png"); }

QPixmap nl() {
  return caches().nl.get([] {
    return loadFromFiles({QStringLiteral("nl.png"), QStringLiteral("nl@2x.png"), QStringLiteral("nl@3x.png")},
                         screenPixelRatio());
  });
}

QPixmap de() { return oneFile(caches().de, "de.png"); }
QPixmap fr() { return oneFile(caches().fr, "fr.png"); }
QPixmap es() { return oneFile(caches().es, "es.png"); }
QPixmap Web16x16() { return oneFile(caches().web, "Web16x16.png"); }
QPixmap Mail16x16() { return oneFile(caches().mail, "Mail16x16.png"); }

QPixmap VariabelenTransp() {
  return caches().sketch.get([] { return QPixmap::fromImage(readPicture(QStringLiteral("Variabelen-Transp.gif"))); });
}

QIcon iconOf(QPixmap (*getter)()) {
  QIcon& icon = caches().icons[getter];
  if (!icon.isNull()) return icon;
  QStringList names;
  if (getter == &nl) {
    names = {QStringLiteral("nl.png"), QStringLiteral("nl@2x.png"), QStringLiteral("nl@3x.png")};
  } else {
    // One resolution: the getter's own picture.
    const QPixmap picture = getter ? getter() : QPixmap();
    if (!picture.isNull()) icon = QIcon(picture);
    return icon;
  }
  QImage first = readPicture(names.first());
  if (first.isNull()) return icon;  // no 1x picture, no flag
  icon.addPixmap(QPixmap::fromImage(first));
  for (qsizetype i = 1; i < names.size(); ++i) {
    const QImage finer = readPicture(names[i]);
    if (!finer.isNull()) icon.addPixmap(QPixmap::fromImage(finer));
  }
  return icon;
}

QIcon flagIconForLanguage(const QString& code) {
  const QString c = code.toLower();
  if (c == QLatin1String("nl")) return iconOf(&nl);
  if (c == QLatin1String("de")) return iconOf(&de);
  if (c == QLatin1String("fr")) return iconOf(&fr);
  if (c == QLatin1String("es")) return iconOf(&es);
  return iconOf(&us);
}

QString kPictureUnreadable(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("ProjectPictures",
                   "A picture file of the program could not be read:\r%1\r\rThe reason: %2\r\rThe program goes on "
                   "without this picture.",
                   "kPictureUnreadable"),
      lang);
}
QString kFileMissing(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("ProjectPictures", "It does not exist.", "kFileMissing"), lang);
}
QString kNotAPicture(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("ProjectPictures", "It holds no picture that can be read.", "kNotAPicture"),
                             lang);
}
QString kNoPermission(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("ProjectPictures", "There is no permission to read it.", "kNoPermission"),
                             lang);
}

QPixmap flagForLanguage(const QString& code) {
  const QString c = code.toLower();
  if (c == QLatin1String("nl")) return nl();
  if (c == QLatin1String("de")) return de();
  if (c == QLatin1String("fr")) return fr();
  if (c == QLatin1String("es")) return es();
  return us();
}

QPixmap loadFromFiles(const QStringList& names, qreal devicePixelRatio) {
  if (names.isEmpty()) return {};
  QImage chosen = readPicture(names.first());
  if (chosen.isNull()) return {};
  qsizetype chosenScale = 1;
  for (qsizetype scale = 2; scale <= names.size() && chosenScale < devicePixelRatio; ++scale) {
    QImage finer = readPicture(names[scale - 1]);
    if (finer.isNull()) continue;
    chosen = std::move(finer);
    chosenScale = scale;
  }
  QPixmap pixmap = QPixmap::fromImage(chosen);
  pixmap.setDevicePixelRatio(static_cast<qreal>(chosenScale));
  return pixmap;
}

QStringList filesRead() { return filesReadSoFar(); }

void resetForTesting() {
  caches() = Caches();
  toldFiles().clear();
  filesReadSoFar().clear();
}

}  // namespace ProjectPictures
