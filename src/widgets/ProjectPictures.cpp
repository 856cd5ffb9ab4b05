#include "widgets/ProjectPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <map>
#include <set>

#include "core/Globals.h"
#include "platform/SystemEnvironment.h"

namespace {

std::set<QString>& reportedFiles() {
  static std::set<QString> names;
  return names;
}

bool isFlag(const QString& name) {
  static const QStringList flags = {QStringLiteral("us.png"),    QStringLiteral("nl.png"), QStringLiteral("nl@2x.png"),
                                    QStringLiteral("nl@3x.png"), QStringLiteral("de.png"), QStringLiteral("fr.png"),
                                    QStringLiteral("es.png")};
  return flags.contains(name);
}

QStringList& filesReadSoFar() {
  static QStringList names;
  return names;
}

QImage readPicture(const QString& name) {
  filesReadSoFar().append(name);
  QImageReader reader(QDir(SystemEnvironment::programFolder()).filePath(name));
  QImage image = reader.read();  // a null image when the file is missing or broken
  // A flag left empty would look like a program fault: say once which file
  // is wanting, so a broken installation can be mended.
  if (image.isNull() && isFlag(name) && reportedFiles().insert(name).second) {
    Globals::HandleException(
        Globals::IOException(
            QStringLiteral("%1 could not be read: %2").arg(reader.fileName(), reader.errorString()).toStdString()),
        QStringLiteral("ProjectPictures.loadFromFiles"), 0);
  }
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
  reportedFiles().clear();
  filesReadSoFar().clear();
}

}  // namespace ProjectPictures
