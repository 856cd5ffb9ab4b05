#include "mainwindow/ProjectPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include "platform/SystemEnvironment.h"

namespace {

QImage readPicture(const QString& name) {
  QImageReader reader(QDir(SystemEnvironment::programFolder()).filePath(name));
  return reader.read();  // a null image when the file is missing or broken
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

void resetForTesting() { caches() = Caches(); }

}  // namespace ProjectPictures
