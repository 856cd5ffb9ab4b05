/*
 * Tests the document window that the MakeDocument item or Ctrl+D opens on the current report: its
 * text, bold headings, title, buttons, colours and layout, and how it saves. Each test reaches the
 * window through withDocumentWindow, whose callback runs while the window is open. Save dialogs
 * are answered from a queued list of paths, so the written bytes can be read back from the
 * fixture's folder. Saving is checked for RTF and ODT content, edits and bold changes, cancelled
 * and failed writes, halves of surrogate pairs, and Qt's own file dialog. Keyboard tests check
 * which keys leave the text alone and what Return does.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "ReportFixture.h"
#include "TestSupport.h"
#include "platform/RtfWriter.h"
#include "widgets/DialogBackends.h"

// Lets gtest print a QString in a failure message as quoted text instead of as raw bytes.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace reports {
namespace {

// Adds helpers over ReportTest for the saved file, pictures of the screen, and the bold ranges of
// the window's document.
class DocumentWindowTest : public ReportTest {
 protected:
  // A file name inside the fixture's folder dir.
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  // The RTF the window writes, opened and saved as the user does.
  QByteArray savedRtf(const std::function<void(RtfTextWindow&)>& edit = {}) {
    // Only one answer is queued, so a second save dialog within the same call is reported as
    // unexpected. closed records whether Save hid the window, which happens after a successful
    // write.
    answerSaveDialogs({path("design.rtf")});
    bool closed = false;
    EXPECT_TRUE(withDocumentWindow([&](RtfTextWindow& window) {
      if (edit) edit(window);
      QTest::mouseClick(window.cmdSave(), Qt::LeftButton);
      closed = !window.isVisible();
    }));
    EXPECT_TRUE(closed);
    return TestSupport::readBytes(path("design.rtf"));
  }

  // Pixels of two pictures of one size that plainly differ in colour.
  static int pixelsApart(const QImage& a, const QImage& b) {
    // The loops cover only the area the two pictures share, so a size mismatch is reported by the
    // expectation without reading outside either picture. A pixel counts when its largest channel
    // difference exceeds 48: (0,0,0) against (40,60,10) differs by 60 and counts, while against
    // (40,40,40) it does not.
    EXPECT_EQ(a.size(), b.size());
    int apart = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
      for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
        const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
        const int difference = std::max(
            {std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        if (difference > 48) ++apart;
      }
    }
    return apart;
  }

  // Joins the text of each bold range with "|", so the headings of an English report read
  // "Material:|Input:|Results:".
  static QString boldText(const RtfTextWindow& window) {
    const StyledText styled = window.currentDocument();
    QStringList parts;
    for (const TextRange& r : styled.bold) parts << styled.text.mid(r.start, r.length);
    return parts.join(QLatin1Char('|'));
  }
};

TEST_F(DocumentWindowTest, OpensWithTheReportInTheDocumentFontAndBoldHeadings) {
  calculateWorkedExample();
  const QString expected = report();
  ASSERT_TRUE(withDocumentWindow([&](RtfTextWindow& window) {
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.txaRtf()->toPlainText(), expected);
    EXPECT_EQ(boldText(window), QStringLiteral("Material:|Input:|Results:"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Save as document"));
    EXPECT_EQ(window.cmdSave()->text(), QStringLiteral("Save"));
    EXPECT_EQ(window.cmdSave()->toolTip(), QStringLiteral("Save it as a document (.doc, .odt or .rtf)"));
    EXPECT_EQ(window.cmdCancel()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(window.cmdCancel()->isDefault());
    EXPECT_EQ(window.size(), QSize(600, 558));
    // Centred on the main window as the window services place it.
    const QRect main = w->geometry();
    // The same centring as the quick help: a main window 400 wide at x 50 gives 50 - (600 - 400) /
    // 2 = -50.
    EXPECT_EQ(window.geometry().x(), main.x() - (600 - main.width()) / 2);
    EXPECT_EQ(window.geometry().y(), main.y() + main.height() / 2 - 558 / 2);
    // The font is a real, installed family, never the placeholder "System".
    EXPECT_NE(window.documentFontFamily(), QStringLiteral("System"));
    EXPECT_EQ(window.documentFontFamily(), QFontInfo(window.txaRtf()->font()).family());
  }));
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(errorReports.isEmpty());
}

// The selection is hidden while the text area has no focus (the text reads
// as if nothing were selected), kept, and shown again with the focus; also
// in dark mode, whose colours the area takes when it opens.
TEST_F(DocumentWindowTest, TheSelectionIsHiddenWhileTheTextAreaHasNoFocus) {
  calculateWorkedExample();
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    MyBaseWindow::setDarkModeQueryForTesting([dark] { return dark; });
    ASSERT_TRUE(withDocumentWindow([&](RtfTextWindow& window) {
      ASSERT_TRUE(TestSupport::showActive(&window));
      QTextEdit* area = window.txaRtf();
      // looks() lets pending paint events run before it grabs the viewport, so the picture shows
      // the state just set.
      const auto looks = [area] {
        QApplication::processEvents();
        return area->viewport()->grab().toImage();
      };
      // focusOn returns whether the widget really got the focus, so each step starts from a known
      // focus.
      const auto focusOn = [](QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        return widget->hasFocus();
      };
      ASSERT_TRUE(focusOn(area));
      area->selectAll();
      const QImage selectedWithFocus = looks();
      ASSERT_TRUE(focusOn(window.cmdSave()));
      const QImage selectedWithoutFocus = looks();
      EXPECT_TRUE(area->textCursor().hasSelection());  // kept

      // The same text at the same place without a selection.
      QTextCursor cursor = area->textCursor();
      cursor.clearSelection();
      area->setTextCursor(cursor);
      const QImage unselected = looks();
      // Hidden without the focus (the selected text is drawn in a run of its
      // own, which may shade an edge pixel of a glyph differently) ...
      EXPECT_EQ(pixelsApart(selectedWithoutFocus, unselected), 0);
      // ... shown with it, and shown again when the focus comes back.
      EXPECT_GT(pixelsApart(selectedWithFocus, unselected), 1000);
      // The selection is made again before the focus returns, and the new picture must match the
      // first one exactly.
      area->selectAll();
      ASSERT_TRUE(focusOn(area));
      EXPECT_EQ(pixelsApart(looks(), selectedWithFocus), 0);
    }));
  }
}

TEST_F(DocumentWindowTest, AMaterialNamedLikeAHeadingDoesNotTakeTheBold) {
  w->fillMaterials();
  // The material's name and second cell imitate heading words, so only the report's own heading
  // lines may be bold.
  w->lstMat->setCellText(0, 0, QStringLiteral("Input steel"));
  w->lstMat->setCellText(0, 1, QStringLiteral("Results: material:"));
  w->lstMat->setListIndex(0);
  ASSERT_TRUE(withDocumentWindow([&](RtfTextWindow& window) {
    const StyledText styled = window.currentDocument();
    // There must be exactly three bold ranges. Each must start right after three blanks, and the
    // second and third also after a newline, which places them at the start of indented heading
    // lines rather than inside the material lines. "   Material:" has 3 + 9 = 12 characters.
    ASSERT_EQ(styled.bold.size(), 3);
    EXPECT_EQ(styled.text.mid(styled.bold[0].start - 3, 12), QStringLiteral("   Material:"));
    EXPECT_EQ(styled.text.mid(styled.bold[1].start - 4, 10), QStringLiteral("\n   Input:"));
    EXPECT_EQ(styled.text.mid(styled.bold[2].start - 4, 12), QStringLiteral("\n   Results:"));
  }));
}

TEST_F(DocumentWindowTest, SavedRtfHoldsTheTextTheFontTwelvePointsAndExactlyTheThreeBoldHeadings) {
  calculateWorkedExample();
  QString font;
  const QByteArray rtf = savedRtf([&](RtfTextWindow& window) { font = window.documentFontFamily(); });
  ASSERT_TRUE(rtf.startsWith("{\\rtf1"));
  EXPECT_TRUE(rtf.contains("\\fcharset0 " + font.toLatin1() + ";}}"));
  // RTF gives font sizes in half-points, so \fs24 is 12 points.
  EXPECT_TRUE(rtf.contains("\\fs24 "));
  // Exactly three openings and three closings of bold: one pair for each heading.
  EXPECT_EQ(rtf.count("\\b "), 3);
  EXPECT_EQ(rtf.count("\\b0 "), 3);
  EXPECT_TRUE(rtf.contains(" \\u32? \\b Material:\\b0 \\par\nAluminum, 5052-H32 HV=68\\par\n"));
  EXPECT_TRUE(rtf.contains("Height H =\\tab 0.5 mm\\par\n"));
  EXPECT_TRUE(rtf.contains("\\u169? 2020-2024 Orvalin Engineering\\par\nwww.orvalin.example\\par\n }"));
  // Colours of the screen never reach the document.
  EXPECT_FALSE(rtf.contains("\\colortbl"));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DocumentWindowTest, TheUsersEditsAndBoldChoicesAreWhatIsSaved) {
  calculateWorkedExample();
  const QByteArray rtf = savedRtf([](RtfTextWindow& window) {
    QTextEdit* area = window.txaRtf();
    area->setFocus();
    area->moveCursor(QTextCursor::End);
    QTest::keyClicks(area, QStringLiteral("ok"));
    // Bold removed from the first heading, added to the last word.
    QTextCursor cursor(area->document());
    // The report's first line has 24 characters and an empty line follows it. Offsets 26 to 28 are
    // therefore the three blanks of the first heading line, and 29 to 38 its word "Material:".
    cursor.setPosition(29);
    cursor.setPosition(38, QTextCursor::KeepAnchor);
    QTextCharFormat normal;
    normal.setFontWeight(QFont::Normal);
    cursor.mergeCharFormat(normal);
    cursor.movePosition(QTextCursor::End);
    // Going two characters back from the end selects the typed "ok", which then becomes bold.
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, 2);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
  });
  // The first heading is saved without bold and the second keeps it. The typed word ends the file
  // in bold, still with three bold openings in all.
  EXPECT_TRUE(rtf.contains(" \\u32? Material:\\par\n"));
  EXPECT_TRUE(rtf.contains(" \\u32? \\b Input:\\b0 "));
  EXPECT_TRUE(rtf.endsWith("www.orvalin.example\\par\n \\b ok}\n"));
  EXPECT_EQ(rtf.count("\\b "), 3);
}

// name names the test instance, file is the answer given to the save dialog, and odt tells whether
// an OpenDocument file is expected.
struct SavedKind {
  const char* name;
  const char* file;
  bool odt;
};

void PrintTo(const SavedKind& k, std::ostream* os) { *os << k.name; }

class DocumentKinds : public DocumentWindowTest, public ::testing::WithParamInterface<SavedKind> {};

TEST_P(DocumentKinds, OdtNamesGetOpenDocumentEveryOtherNameRtf) {
  calculateWorkedExample();
  const QString file = path(GetParam().file);
  answerSaveDialogs({file});
  ASSERT_TRUE(withDocumentWindow([](RtfTextWindow& window) { window.cmdSave()->click(); }));
  const QByteArray bytes = TestSupport::readBytes(file);
  // A file that starts with "PK" is a ZIP archive, and the OpenDocument mimetype entry marks it as
  // ODT. ".odt" in either case gives ODT, while ".doc", ".rtf" and any other name give RTF.
  if (GetParam().odt) {
    EXPECT_TRUE(bytes.startsWith("PK"));
    EXPECT_TRUE(bytes.contains("mimetypeapplication/vnd.oasis.opendocument.text"));
  } else {
    EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
  }
  // The dialog offers the three document types, Word first.
  ASSERT_EQ(dialogs.size(), 1);
  ASSERT_EQ(dialogs[0].fileTypes.size(), 3);
  EXPECT_EQ(dialogs[0].fileTypes[0].Extension, QStringLiteral(".doc"));
  EXPECT_EQ(dialogs[0].fileTypes[1].Extension, QStringLiteral(".odt"));
  EXPECT_EQ(dialogs[0].fileTypes[2].Extension, QStringLiteral(".rtf"));
  EXPECT_TRUE(messages.isEmpty());
}

// The last argument names each instance after its name field, giving names such as
// Save/DocumentKinds.OdtNamesGetOpenDocumentEveryOtherNameRtf/Odt.
INSTANTIATE_TEST_SUITE_P(Save, DocumentKinds,
                         ::testing::Values(SavedKind{"Rtf", "a.rtf", false}, SavedKind{"Doc", "a.doc", false},
                                           SavedKind{"Odt", "a.odt", true}, SavedKind{"OdtUpperCase", "A.ODT", true},
                                           SavedKind{"OtherName", "design.txt", false}),
                         [](const ::testing::TestParamInfo<SavedKind>& info) { return std::string(info.param.name); });

TEST_F(DocumentWindowTest, ACancelledDialogShowsNothingSavedOnceAndKeepsTheWindowAndItsEdits) {
  calculateWorkedExample();
  QList<MessageDialogRequest> shown;
  // Records every message box and answers it with its action button, so the count shows that the
  // note is shown exactly once.
  MessageDialogBackend::setForTesting([&shown](const MessageDialogRequest& request) {
    shown.append(request);
    return MessageDialogAnswer::ActionButton;
  });
  // std::nullopt answers the dialog as cancelled.
  answerSaveDialogs({std::nullopt});
  ASSERT_TRUE(withDocumentWindow([&](RtfTextWindow& window) {
    window.txaRtf()->moveCursor(QTextCursor::End);
    window.txaRtf()->insertPlainText(QStringLiteral("my note"));
    const QString edited = window.txaRtf()->toPlainText();
    window.cmdSave()->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.txaRtf()->toPlainText(), edited);
  }));
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].message, QStringLiteral("Nothing saved."));
  EXPECT_EQ(shown[0].iconKind, 0);  // note
  EXPECT_EQ(shown[0].actionCaption, QStringLiteral("OK"));
  // After the cancel, the folder holds no file at all.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// The user chose a place the system refuses: a caution in the window's
// language names the file and the system's reason (no error report, which
// would blame the program), and the window stays open with its text.
TEST_F(DocumentWindowTest, AFailedWriteIsToldKeepsTheWindowOpenAndLeavesNoFile) {
  calculateWorkedExample();
  w->menuItem(QStringLiteral("SettingsGerman"))->trigger();
  // A folder that cannot take the file: its parent is a plain file.
  TestSupport::writeBytes(path("plain"), "x");
  const QString impossible = path("plain") + QStringLiteral("/design.rtf");
  // Two answers: the failing path first, then a good one for the second click in the same window.
  answerSaveDialogs({impossible, path("second try.rtf")});
  ASSERT_TRUE(withDocumentWindow([&](RtfTextWindow& window) {
    // Messages from opening the window are cleared, so only the failed save's caution is counted.
    messages.clear();
    window.cmdSave()->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.txaRtf()->toPlainText().isEmpty());
    EXPECT_TRUE(errorReports.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    // The caution is the German text with the path and the system's reason filled in; "Not a
    // directory" is the system's wording for this case.
    EXPECT_EQ(messages[0],
              RWfiles::kCouldNotSave(QStringLiteral("de")).arg(impossible, QStringLiteral("Not a directory")));
    // Another place works, and only then the window closes.
    window.cmdSave()->click();
    EXPECT_FALSE(window.isVisible());
  }));
  EXPECT_FALSE(QFileInfo::exists(impossible));
  // Only the plain file and the second save exist; the failed attempt left nothing behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"plain", "second try.rtf"}));
  EXPECT_TRUE(TestSupport::readBytes(path("second try.rtf")).startsWith("{\\rtf1"));
}

// Text pasted from elsewhere can hold half a surrogate pair, or a bold
// stretch that ends inside a pair. The saved documents keep every character
// after it, the pair whole and the half as U+FFFD, and the save is done.
TEST_F(DocumentWindowTest, PastedHalvesOfSurrogatePairsAreSavedAsWholeDocuments) {
  calculateWorkedExample();
  answerSaveDialogs({path("design.odt"), path("design.rtf")});
  for (int save = 0; save < 2; ++save) {
    ASSERT_TRUE(withDocumentWindow([&](RtfTextWindow& window) {
      QTextCursor cursor(window.txaRtf()->document());
      cursor.setPosition(0);
      QTextCharFormat bold;
      bold.setFontWeight(QFont::Bold);
      // A lone high half D800 is followed by a pair split across two formats: the high half D83D
      // is bold and the low half DE00 is plain.
      cursor.insertText(QStringLiteral("Lone ") + QChar(0xD800) + QStringLiteral(", pair "), QTextCharFormat());
      cursor.insertText(QString(QChar(0xD83D)), bold);
      cursor.insertText(QString(QChar(0xDE00)) + QStringLiteral(" end\n"), QTextCharFormat());
      window.cmdSave()->click();
      EXPECT_FALSE(window.isVisible());
    }));
  }
  const QByteArray odt = TestSupport::readBytes(path("design.odt"));
  // Takes the bytes from the last XML prologue in the archive up to the ZIP central directory
  // signature PK\x01\x02, and reads that entry's XML directly from the file.
  const qsizetype content = odt.lastIndexOf("<?xml");
  const QByteArray xml = odt.mid(content, odt.indexOf("PK\x01\x02") - content);
  QXmlStreamReader reader(xml);
  QString text;
  while (!reader.atEnd()) {
    // Collects all character data so that the text can be compared as a whole.
    if (reader.readNext() == QXmlStreamReader::Characters) text += reader.text();
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  // The lone half becomes U+FFFD, and the split pair becomes the single character U+1F600 it
  // stands for.
  EXPECT_TRUE(text.startsWith(QStringLiteral("Lone \uFFFD, pair \U0001F600 end"))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("www.orvalin.example"))) << text.toStdString();
  // The bold span holds the whole pair as one character rather than one half of it.
  EXPECT_TRUE(xml.contains("<text:span text:style-name=\"T1\">\xF0\x9F\x98\x80</text:span> end"));

  const QByteArray rtf = TestSupport::readBytes(path("design.rtf"));
  EXPECT_TRUE(rtf.contains("Lone \\u-3?, pair \\b \\u-10179?\\u-8704?\\b0  end\\par")) << rtf.toStdString();
  EXPECT_TRUE(errorReports.isEmpty());
  EXPECT_TRUE(messages.isEmpty());
}

// Qt's own dialog: Return on the suggested name writes a document of the
// selected type under a name with that type's extension.
TEST_F(DocumentWindowTest, ReturnOnTheSuggestedNameWritesADocumentOfTheSelectedType) {
  calculateWorkedExample();
  // Uses Qt's own file dialog instead of queued answers.
  FileDialogBackend::setForTesting(&FileDialogBackend::showWithQFileDialog);
  const TestSupport::RunDays days;
  const struct {
    // type indexes the dialog's list of types, which DocumentKinds shows to be .doc, .odt and .rtf
    // in that order.
    int type;           // in the dialog's list of types
    const char* typed;  // over the whole suggested name; nullptr: Return on it
    const char* written;
    const char* starts;
  } cases[] = {{0, nullptr, "doc", "{\\rtf1"},
               {1, nullptr, "odt", "PK"},
               {2, nullptr, "rtf", "{\\rtf1"},
               // A dot inside the name is no extension; one of the dialog's
               // types is, whichever is selected.
               {0, "Report v2.1", "Report v2.1.doc", "{\\rtf1"},
               {2, "Report t=0.5 mm", "Report t=0.5 mm.rtf", "{\\rtf1"},
               {0, "x.odt", "x.odt", "PK"},
               {1, "x.txt", "x.txt.odt", "PK"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed != nullptr ? c.typed : c.written);
    // A folder of its own for each, so no earlier file is asked about.
    const QString folder = dir.filePath(QStringLiteral("case%1").arg(&c - cases));
    ASSERT_TRUE(QDir().mkpath(folder));
    QString suggested;
    TestSupport::whenModalShown<QFileDialog>([&](QFileDialog* dialog) {
      dialog->setDirectory(folder);
      // Selecting the type before typing or pressing Return decides the extension that is added to
      // a name that has none of the dialog's types.
      dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->setCurrentIndex(c.type);
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      suggested = name->text();
      if (c.typed != nullptr) {
        name->selectAll();
        QTest::keyClicks(name, QString::fromUtf8(c.typed));
      }
      QTest::keyClick(name, Qt::Key_Return);
    });
    bool closed = false;
    ASSERT_TRUE(withDocumentWindow([&](RtfTextWindow& window) {
      QTest::mouseClick(window.cmdSave(), Qt::LeftButton);
      closed = !window.isVisible();
    }));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(days.containSuggestedName(suggested)) << suggested.toStdString();
    // Without typing, the file is the suggested name plus the selected type's extension; with
    // typing, the case gives the expected whole name.
    const QString written = c.typed != nullptr ? QString::fromUtf8(c.written)
                                               : suggested + QString::fromLatin1(c.written);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{written});
    EXPECT_TRUE(TestSupport::readBytes(QDir(folder).filePath(written)).startsWith(c.starts));
  }
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(errorReports.isEmpty());
}

// Ctrl+D opens the document window. Pressed again there, it and the other
// keys of the main window's menu leave the text as it is, and so do the
// keys that delete a line's end or the whole line on X11; Ctrl+C copies
// what is selected. Typing, Delete, Backspace and undo edit
// as ever.
TEST_F(DocumentWindowTest, TheKeyThatOpenedTheWindowAndTheMainWindowsKeysLeaveItsTextAlone) {
  calculateWorkedExample();
  showActive();
  const QString expected = report();
  answerSaveDialogs({path("design.rtf")});
  bool opened = false;
  bool closed = false;
  RtfTextWindow::setDriverForTesting([&](RtfTextWindow& window) {
    opened = true;
    ASSERT_TRUE(TestSupport::showActive(&window));
    QTextEdit* area = window.txaRtf();
    area->setFocus();
    area->moveCursor(QTextCursor::Start);
    ASSERT_TRUE(area->hasFocus());
    const struct {
      const char* name;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    } untouched[] = {
        {"Ctrl+D", Qt::Key_D, Qt::ControlModifier}, {"Ctrl+K", Qt::Key_K, Qt::ControlModifier},
        {"Ctrl+U", Qt::Key_U, Qt::ControlModifier}, {"Ctrl+O", Qt::Key_O, Qt::ControlModifier},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}, {"Ctrl+E", Qt::Key_E, Qt::ControlModifier},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier}, {"F1", Qt::Key_F1, Qt::NoModifier},
        {"F2", Qt::Key_F2, Qt::NoModifier},         {"Ctrl+S", Qt::Key_S, Qt::ControlModifier},
    };
    // A known clipboard text shows that Ctrl+C with nothing selected leaves the clipboard alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    for (const auto& k : untouched) {
      // Each key is pressed twice, so a repeated Ctrl+D while the window is open is covered too.
      for (int times = 0; times < 2; ++times) QTest::keyClick(area, k.key, k.modifiers);
      EXPECT_TRUE(area->toPlainText() == expected)
          << k.name << " made the text begin with \"" << area->toPlainText().left(12).toStdString() << '"';
      EXPECT_EQ(area->textCursor().position(), 0) << k.name;
      EXPECT_TRUE(window.isVisible()) << k.name;
      // Each key on the report as it was made.
      if (area->toPlainText() != expected) area->setPlainText(expected);
      area->moveCursor(QTextCursor::Start);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // Editing as ever.
    QTest::keyClicks(area, QStringLiteral("My "));
    EXPECT_TRUE(area->toPlainText().startsWith(QStringLiteral("My Design:")));
    // Backspace removes the typed blank and Delete removes the "D" after the cursor, giving
    // "Myesign:".
    QTest::keyClick(area, Qt::Key_Backspace);
    QTest::keyClick(area, Qt::Key_Delete);
    EXPECT_TRUE(area->toPlainText().startsWith(QStringLiteral("Myesign:")));
    // Three undo steps undo the Delete, the Backspace and the typing, back to the report as it was
    // made.
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(area->toPlainText() == expected);
    QTextCursor word(area->document());
    word.setPosition(0);
    // Offsets 0 to 7 select "Design:", which Ctrl+C must then copy.
    word.setPosition(7, QTextCursor::KeepAnchor);
    area->setTextCursor(word);
    QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Design:"));

    QTest::mouseClick(window.cmdSave(), Qt::LeftButton);
    closed = !window.isVisible();
  });
  // Ctrl+D on the main window opens the document window, and the driver runs all of the above
  // while it is open.
  QTest::keyClick(w.get(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(closed);
  EXPECT_EQ(dialogs.size(), 1);
  EXPECT_TRUE(TestSupport::readBytes(path("design.rtf")).contains("Design: 2024-07-23 - ..."));
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(errorReports.isEmpty());
}

// Return and Enter press the focused button, as the space bar does: Save
// with the note the user typed, or Cancel. In the text they start a new line
// and press nothing; Cancel stays the default button.
TEST_F(DocumentWindowTest, ReturnOnAFocusedButtonPressesItAndInTheTextStartsANewLine) {
  calculateWorkedExample();
  const struct {
    const char* name;
    // Backtab from the text area reaches Save once and Cancel twice.
    int backtabs;  // from the text: Save, then Cancel
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool saves;
  } cases[] = {{"Return on Save", 1, Qt::Key_Return, Qt::NoModifier, true},
               {"Enter on Save", 1, Qt::Key_Enter, Qt::KeypadModifier, true},
               {"Return on Cancel", 2, Qt::Key_Return, Qt::NoModifier, false},
               {"Enter on Cancel", 2, Qt::Key_Enter, Qt::KeypadModifier, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    showActive();
    // Each case gets its own file name, note0 to note3.
    const QString file = dir.filePath(QStringLiteral("note%1.rtf").arg(&c - cases));
    dialogs.clear();
    answerSaveDialogs({file});
    bool closed = false;
    RtfTextWindow::setDriverForTesting([&](RtfTextWindow& window) {
      ASSERT_TRUE(TestSupport::showActive(&window));
      QTextEdit* area = window.txaRtf();
      area->setFocus();
      area->moveCursor(QTextCursor::Start);
      QTest::keyClicks(area, QStringLiteral("Checked by R."));
      // In the text, Return or keypad Enter inserts a line break after the typed words and opens
      // no dialog.
      QTest::keyClick(area, c.key, c.modifiers);
      EXPECT_TRUE(area->toPlainText().startsWith(QStringLiteral("Checked by R.\nDesign:")));
      EXPECT_TRUE(window.isVisible());
      EXPECT_TRUE(dialogs.isEmpty());
      EXPECT_TRUE(window.cmdCancel()->isDefault());
      for (int i = 0; i < c.backtabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QPushButton* focused = c.saves ? window.cmdSave() : window.cmdCancel();
      ASSERT_EQ(QApplication::focusWidget(), focused);
      // The key presses the focused button: Save opens the one queued dialog and writes the file,
      // while Cancel leaves with no dialog.
      QTest::keyClick(focused, c.key, c.modifiers);
      closed = !window.isVisible();
      // Save took Return without becoming the default button.
      EXPECT_TRUE(window.cmdCancel()->isDefault());
      EXPECT_FALSE(window.cmdSave()->isDefault());
    });
    QTest::keyClick(w.get(), Qt::Key_D, Qt::ControlModifier);
    // Clears the driver after each case, so the next Ctrl+D runs only the next case's driver.
    RtfTextWindow::setDriverForTesting({});
    EXPECT_TRUE(closed);
    EXPECT_EQ(dialogs.size(), c.saves ? 1 : 0);
    if (c.saves) {
      EXPECT_TRUE(TestSupport::readBytes(file).contains("Checked by R."));
    } else {
      EXPECT_FALSE(QFile::exists(file));
    }
  }
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(errorReports.isEmpty());
}

TEST_F(DocumentWindowTest, AnExistingDocumentIsReplacedWhole) {
  calculateWorkedExample();
  // An existing file of 100000 'x' bytes; the saved document must contain none of them, so the
  // file is replaced whole rather than written over its start.
  TestSupport::writeBytes(path("design.rtf"), QByteArray(100000, 'x'));
  const QByteArray rtf = savedRtf();
  EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
  EXPECT_FALSE(rtf.contains("xxxx"));
}

TEST_F(DocumentWindowTest, CancelEscapeAndTheCloseBoxLeaveWithoutFileOrMessage) {
  calculateWorkedExample();
  // Cancel, Escape in the text area and close() must each hide the window without a dialog, a file
  // or a message.
  const std::function<void(RtfTextWindow&)> leaves[] = {
      [](RtfTextWindow& window) { window.cmdCancel()->click(); },
      [](RtfTextWindow& window) { QTest::keyClick(window.txaRtf(), Qt::Key_Escape); },
      [](RtfTextWindow& window) { window.close(); },
  };
  for (const auto& leave : leaves) {
    bool closed = false;
    ASSERT_TRUE(withDocumentWindow([&](RtfTextWindow& window) {
      leave(window);
      closed = !window.isVisible();
    }));
    EXPECT_TRUE(closed);
  }
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(dialogs.isEmpty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DocumentWindowTest, AReportThatFailedToBuildOpensNoWindow) {
  // A clock that throws makes building the report fail; no window opens, and exactly one error
  // report names the place where the exception was caught.
  DesignReport::setClockForTesting([]() -> QDateTime { throw std::runtime_error("clock unreadable"); });
  EXPECT_FALSE(withDocumentWindow([](RtfTextWindow&) {}));
  ASSERT_EQ(errorReports.size(), 1);
  EXPECT_TRUE(errorReports[0].contains(QStringLiteral("'OrvalinMain.CreateDocumentText' was caught.")));
}

TEST_F(DocumentWindowTest, EachMakeDocumentShowsAFreshReportInTheLanguageOfThatMoment) {
  calculateWorkedExample();
  ASSERT_TRUE(withDocumentWindow([](RtfTextWindow&) {}));
  // The length is changed after the calculation and the language is switched, so the second window
  // must show a new report: the new length, "-" results because nothing was recalculated, and
  // Dutch words and captions.
  w->txtL->setText(QStringLiteral("40"));
  MyBaseWindow::Language = QStringLiteral("nl");
  MySettings::getInstance().Language = QStringLiteral("nl");
  ASSERT_TRUE(withDocumentWindow([&](RtfTextWindow& window) {
    const QString text = window.txaRtf()->toPlainText();
    EXPECT_TRUE(text.contains(OrvalinMain::kLength("nl") + QStringLiteral(" L =\t40 mm")));
    EXPECT_TRUE(text.contains(QStringLiteral("Cx =\t- N/m")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ontwerp: ")));
    EXPECT_EQ(window.windowTitle(), RtfTextWindow::kWindowTitle("nl"));
    EXPECT_EQ(window.cmdSave()->text(), RtfTextWindow::kSave("nl"));
    EXPECT_EQ(window.cmdCancel()->text(), MyBaseWindow::kCancel("nl"));
    EXPECT_EQ(boldText(window), MyBaseWindow::kMaterial("nl") + QStringLiteral(":|") + MyBaseWindow::kGrpDims("nl") +
                                    QStringLiteral(":|") + MyBaseWindow::kResults("nl") + QStringLiteral(":"));
  }));
}

TEST_F(DocumentWindowTest, FrenchHeadingsAreBoldWithTheSpaceBeforeTheirColon) {
  calculateWorkedExample();
  MyBaseWindow::Language = QStringLiteral("fr");
  MySettings::getInstance().Language = QStringLiteral("fr");
  ASSERT_TRUE(withDocumentWindow([&](RtfTextWindow& window) {
    // French keeps the space before the colon, and the bold ranges include it.
    EXPECT_EQ(boldText(window), QString::fromUtf8("Matériau :|Données :|Résultats :"));
  }));
}

TEST_F(DocumentWindowTest, LightAndDarkColoursWithReadableText) {
  calculateWorkedExample();
  for (const bool dark : {false, true}) {
    MyBaseWindow::setDarkModeQueryForTesting([dark] { return dark; });
    QByteArray rtf;
    answerSaveDialogs({path(dark ? "dark.rtf" : "light.rtf")});
    ASSERT_TRUE(withDocumentWindow([&](RtfTextWindow& window) {
      const QPalette area = window.txaRtf()->palette();
      EXPECT_EQ(window.palette().color(QPalette::Window), dark ? QColor(32, 95, 200) : QColor(160, 190, 240));
      EXPECT_EQ(area.color(QPalette::Base), dark ? QColor(5, 5, 5) : QColor(240, 240, 240));
      EXPECT_EQ(area.color(QPalette::Text), dark ? QColor(240, 240, 240) : QColor(0, 0, 0));
      window.cmdSave()->click();
    }));
    rtf = TestSupport::readBytes(path(dark ? "dark.rtf" : "light.rtf"));
    ASSERT_FALSE(rtf.isEmpty());
    // Neither colour commands nor a colour table appear in the saved file, in light or dark mode.
    EXPECT_FALSE(rtf.contains("\\cf")) << dark;
    EXPECT_FALSE(rtf.contains("\\colortbl")) << dark;
  }
}

TEST_F(DocumentWindowTest, ControlsNeverOverlapAndFollowTheEdges) {
  calculateWorkedExample();
  ASSERT_TRUE(withDocumentWindow([](RtfTextWindow& window) {
    // 10 by 10 is below any workable size, so the checks use the size the window actually takes.
    for (const QSize size : {QSize(600, 558), QSize(900, 800), QSize(10, 10)}) {
      window.resize(size);
      const QSize actual = window.size();
      const QRect area = window.txaRtf()->geometry();
      const QRect save = window.cmdSave()->geometry();
      const QRect cancel = window.cmdCancel()->geometry();
      // The text area spans the full width and ends above the buttons' top edge.
      EXPECT_EQ(area.width(), actual.width());
      EXPECT_LE(area.bottom(), save.top() - 1);
      EXPECT_LT(save.right(), cancel.left());
      EXPECT_GE(save.left(), 0);
      // Cancel sits 120 pixels from the right and 36 from the bottom. Save sits 242 from the
      // right, so 242 - 120 - 100 = 22 pixels separate the two buttons.
      EXPECT_EQ(actual.width() - cancel.x(), 120);
      EXPECT_EQ(actual.height() - cancel.y(), 36);
      EXPECT_EQ(actual.width() - save.x(), 242);
      EXPECT_EQ(save.size(), QSize(100, 26));
      EXPECT_EQ(cancel.size(), QSize(100, 26));
    }
  }));
}

}  // namespace
}  // namespace reports
