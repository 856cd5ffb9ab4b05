#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The pictures the program shows, read from the picture files installed
// beside the program (SystemEnvironment::programFolder()).
//
// Each getter loads its picture on the first request and keeps it, so every
// caller gets the same picture (equal cacheKey()) and a loaded picture is never
// read again. A file that is missing or cannot be decoded gives a null
// pixmap; that result is not kept, and the next request tries the file again.
// A null pixmap shows nothing, so start-up and language switching go on.
//
// The Dutch flag is installed in three resolutions ("nl.png", "nl@2x.png",
// "nl@3x.png"); its getter keeps the one that suits the screen, marked with
// its device pixel ratio, so it always measures 16 x 16 device-independent
// pixels: a canvas draws it unscaled at its top left corner. iconOf() holds
// all three, so a menu item or canvas on a screen of another scale draws its
// own resolution.
//
// A picture file that is missing or cannot be read is told once a run, in a
// caution in the interface language (InterfaceLanguage) that names its whole
// path and the reason (it does not exist, is a link to nothing, is not a
// regular file, holds no picture, may not be read); later requests try it
// again without a new caution. The getters never show the caution
// themselves: they are called while menus pop up, where a modal box must not
// run. It comes from the event loop once no popup is open, and names every
// file that failed until then in one box.
//
// UI thread only.
namespace ProjectPictures {

// Language flags, 16 x 16 (the flag itself 16 x 12, centred).
QPixmap us();
QPixmap nl();
QPixmap de();
QPixmap fr();
QPixmap es();

// Icons of the web and mail links, 16 x 16.
QPixmap Web16x16();
QPixmap Mail16x16();

// Sketch of the flexure hinge with its variables, 285 x 204, transparent
// background.
QPixmap VariabelenTransp();

// The flag of a language code: "nl", "de", "fr" and "es" have their own flag,
// every other code ("en", the empty code, "it", ...) shows us(). Letter case
// does not matter, as for the text catalogue.
QPixmap flagForLanguage(const QString& code);

// Every installed resolution of a getter's picture in one icon (the Dutch
// flag 1x, 2x and 3x, the others their one file), kept like the pictures; an
// icon without any readable file is empty and tried again next time.
QIcon iconOf(QPixmap (*getter)());
// iconOf() the flag of a language code, as flagForLanguage() chooses it.
QIcon flagIconForLanguage(const QString& code);

// Reads one picture from the program folder. names are the files of its
// resolutions in the order 1x, 2x, 3x; the result is the resolution that
// suits devicePixelRatio best (the smallest one at least as fine, else the
// finest present), with that ratio set. Without a readable 1x file there is
// no picture; a missing higher resolution is only left out.
QPixmap loadFromFiles(const QStringList& names, qreal devicePixelRatio);

// The caution of one file: %1 the file's whole path, %2 the reason, one of
// the three below, RWfiles::kLinkToNothing or kNotARegularFile, or the
// system's.
QString kPictureUnreadable(const QString& lang);
// The caution of several files: %1 their paths, each followed on the next
// line by its reason, with a blank line between two files.
QString kPicturesUnreadable(const QString& lang);
QString kFileMissing(const QString& lang);
QString kNotAPicture(const QString& lang);
QString kNoPermission(const QString& lang);

// The picture files read so far, in the order they were read (a file read
// twice is named twice), since the start or the last resetForTesting().
QStringList filesRead();

// Forgets every loaded picture and every file told about or waiting to be,
// so the next requests read the files again (tests that point the program
// folder elsewhere use this).
void resetForTesting();

}  // namespace ProjectPictures
