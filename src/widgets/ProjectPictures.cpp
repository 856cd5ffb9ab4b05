#include "widgets/ProjectPictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTimer>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/MyMessageBox.h"
#include "core/RWfiles.h"
#include "platform/SystemEnvironment.h"
#include "platform/TextCatalogue.h"
#include "widgets/InterfaceLanguage.h"

namespace {

// Why a picture file gave no picture. The words are chosen when the caution
// is shown, in the language the windows speak then.
enum class Why { Missing, LinkToNothing, NotARegularFile, NoPermission, NotAPicture, SystemReason };

struct Unreadable {
  QString path;
  Why why;
  QString systemReason;  // Why::SystemReason only
};

// The picture files told about in this run (or waiting to be), by their
// whole path.
std::set<QString>& toldFiles() {
  static std::set<QString> paths;
  return paths;
}

// The files noted since the last caution, in the order they failed.
std::vector<Unreadable>& untold() {
  static std::vector<Unreadable> files;
  return files;
}

struct Telling {
  bool asked = false;    // a caution is on its way from the event loop
  bool showing = false;  // the caution is open
  int run = 0;           // resetForTesting() starts a new run
};

Telling& telling() {
  static Telling state;
  return state;
}

QStringList& filesReadSoFar() {
  static QStringList names;
  return names;
}

QString reasonText(const Unreadable& file, const QString& language) {
  switch (file.why) {
    case Why::Missing:
      return ProjectPictures::kFileMissing(language);
    case Why::LinkToNothing:
      return RWfiles::kLinkToNothing(language);
    case Why::NotARegularFile:
      return RWfiles::kNotARegularFile(language);
    case Why::NoPermission:
      return ProjectPictures::kNoPermission(language);
    case Why::NotAPicture:
      return ProjectPictures::kNotAPicture(language);
    case Why::SystemReason:
      break;
  }
  return file.systemReason;
}

QString cautionText(const std::vector<Unreadable>& files, const QString& language) {
  if (files.size() == 1) {
    return ProjectPictures::kPictureUnreadable(language).arg(QDir::toNativeSeparators(files.front().path),
                                                             reasonText(files.front(), language));
  }
  QStringList entries;
  for (const Unreadable& file : files)
    entries.append(QDir::toNativeSeparators(file.path) + QLatin1Char('\r') + reasonText(file, language));
  return ProjectPictures::kPicturesUnreadable(language).arg(entries.join(QStringLiteral("\r\r")));
}

// While a popup is open, how long to wait before looking again.
constexpr int kPopupRecheckMs = 50;

void askForTelling(int delayMs);

// The caution is a modal box, and its event loop must never run inside a
// popup: a menu being popped up, or one the keyboard walks through, has its
// state pulled away under it when a modal box closes it, and Qt crashes on
// its return. So the caution waits until no popup is open (nor an earlier
// caution), and then tells every file noted until then at once.
void tellWhenNoPopupIsOpen(int run) {
  Telling& state = telling();
  if (run != state.run) return;  // asked before resetForTesting()
  state.asked = false;
  if (untold().empty()) return;
  if (QApplication::activePopupWidget() != nullptr || state.showing) {
    askForTelling(kPopupRecheckMs);
    return;
  }
  const std::vector<Unreadable> files = std::exchange(untold(), {});
  const QString language = InterfaceLanguage::current();
  MyMessageBox box;
  box.Language = language;
  state.showing = true;
  struct Closed {
    ~Closed() { telling().showing = false; }
  } closed;
  box.ShowMsg(cautionText(files, language), QStringLiteral("CautionIcon"), MyMessageBox::kOK(language));
}

void askForTelling(int delayMs) {
  Telling& state = telling();
  if (state.asked || QCoreApplication::instance() == nullptr) return;
  state.asked = true;
  QTimer::singleShot(delayMs, QCoreApplication::instance(), [run = state.run] { tellWhenNoPopupIsOpen(run); });
}

// A picture left out would look like a fault of the program: say once a run
// which file is wanting and why, so a broken installation can be mended. The
// program goes on without the picture.
void noteUnreadable(const QString& path, Why why, const QString& systemReason) {
  if (!toldFiles().insert(path).second) return;
  untold().push_back({path, why, systemReason});
  askForTelling(0);
}

// Only a regular file is read: a pipe in a picture's place would block the
// program. A null image when there is none; *why (and for a reason of the
// system's, *systemReason) then says why.
QImage readPictureFile(const QString& path, Why* why, QString* systemReason) {
  const QFileInfo info(path);
  if (!info.exists()) {
    *why = info.isSymLink() ? Why::LinkToNothing : Why::Missing;
    return {};
  }
  if (!info.isFile()) {
    *why = Why::NotARegularFile;
    return {};
  }
  if (!info.isReadable()) {
    *why = Why::NoPermission;
    return {};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *why = Why::SystemReason;
    *systemReason = file.errorString();
    return {};
  }
  QImageReader reader(&file);
  QImage image = reader.read();
  if (image.isNull()) *why = Why::NotAPicture;
  return image;
}

QImage readPicture(const QString& name) {
  filesReadSoFar().append(name);
  const QString path = QDir(SystemEnvironment::programFolder()).filePath(name);
  Why why = Why::NotAPicture;
  QString systemReason;
  QImage image = readPictureFile(path, &why, &systemReason);
  if (image.isNull()) noteUnreadable(path, why, systemReason);
  return image;
}

qreal screenPixelRatio() {
  // The pictures are first asked for when the menu bar is built, after the
  // application object exists; without one there is no screen to suit.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? qGuiApp->devicePixelRatio() : 1.0;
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
QString kPicturesUnreadable(const QString& lang) {
  return TextCatalogue::text(
      ORVALIN_TEXT("ProjectPictures",
                   "These picture files of the program could not be read:\r\r%1\r\rThe program goes on without these "
                   "pictures.",
                   "kPicturesUnreadable"),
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
  untold().clear();
  Telling& state = telling();
  state.asked = false;
  ++state.run;
  filesReadSoFar().clear();
}

}  // namespace ProjectPictures
