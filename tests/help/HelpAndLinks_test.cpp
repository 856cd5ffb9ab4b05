/*
 * Drives the main window's help menu, about box, web, donate and mail links through the
 * HelpWindowTest fixture, which answers message boxes from a queue and records every box request,
 * every started local file and every opened address. Each test writes a settings file, opens the
 * window, triggers menu items by name, then checks the recorded boxes, argument lists and
 * preferences. ProgramFolder points the program at a temporary folder holding chosen help files,
 * and ScopedTimeZone sets TZ around one check of the about box's release date. One test puts a
 * shell script named xdg-open first on PATH, so its exit status decides whether a caution follows.
 */
#include <QCursor>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>

#include "common/App.h"
#include "help/HelpWindowFixture.h"
#include "help/LocalServers.h"
#include "help/ShowHelp.h"
#include "widgets/DialogBackends.h"
#include "widgets/OrvalinMainCanvas.h"

namespace helpwindow {
namespace {

// Tests that build no ProgramFolder expect the help under the build directory, which the fixture's
// TearDown restores as the program folder after every test.
const QString kEnglishPage = TestSupport::buildDir() + QStringLiteral("/Help/EN/index.html");
const QString kDutchPage = TestSupport::buildDir() + QStringLiteral("/Help/NL/index.html");

// The list the fixture records for a local path: the program name, then the whole path as one
// element, so a path with blanks or quotes only matches if it was passed unsplit.
QStringList opener(const QString& path) { return {QStringLiteral("xdg-open"), path}; }

// A program folder of its own with the given help files in it, and the
// pictures installed beside the program (a missing flag would be reported).
class ProgramFolder {
 public:
  // Makes the folder, copies the build's pictures beside it, writes each help file as a minimal
  // HTML body, then makes root the program folder and resets the text catalogue; TearDown undoes
  // both.
  ProgramFolder(const QString& name, const QStringList& helpFiles) {
    root = dir_.path() + QLatin1Char('/') + name;
    QDir().mkpath(root);
    const QDir build(TestSupport::buildDir());
    // Only plain files matching *.png or *.gif are copied; subfolders are skipped.
    for (const QString& picture : build.entryList({QStringLiteral("*.png"), QStringLiteral("*.gif")}, QDir::Files))
      QFile::copy(build.filePath(picture), root + QLatin1Char('/') + picture);
    for (const QString& file : helpFiles) {
      const QString path = root + QStringLiteral("/Help/") + file;
      // The parent is created first, so "EN/index.html" gets its EN folder before the file is
      // written.
      QDir().mkpath(QFileInfo(path).path());
      TestSupport::writeBytes(path, "<html></html>");
    }
    SystemEnvironment::setProgramFolderForTesting(root);
    TextCatalogue::reset();
  }
  // For example help("EN/index.html") gives root + "/Help/EN/index.html", the path the tests
  // expect the opener to receive.
  QString help(const QString& file) const { return root + QStringLiteral("/Help/") + file; }
  QString root;

 private:
  // The temporary folder and everything written into it are removed when the ProgramFolder goes
  // out of scope.
  QTemporaryDir dir_;
};

// ---- full help ----

TEST_F(HelpWindowTest, AFreshHomeAsksTheViewerQuestionOnceThenOpensTheEnglishPage) {
  writeSettings();
  open();
  // An empty queue would also give Dismissed; queuing it states that closing the box without
  // choosing is the case under test.
  answers.push_back(MessageDialogAnswer::Dismissed);  // Escape or the close box
  trigger("hlpFullHelp");

  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].message,
            QStringLiteral("Is a viewer for CHM help files, such as kchmviewer, installed on this computer?"));
  EXPECT_EQ(requests[0].actionCaption, QStringLiteral("Yes"));
  EXPECT_TRUE(requests[0].secondVisible);
  EXPECT_EQ(requests[0].secondCaption, QStringLiteral("No"));
  // The second button, "No", is the default, which is why Return answers No in the next test.
  EXPECT_TRUE(requests[0].secondIsDefault);
  // Dismissing counts as No: the HTML page is opened, not the help file.
  EXPECT_EQ(started, std::vector<QStringList>{opener(kEnglishPage)});
  EXPECT_FALSE(isChecked("SettingsCHMViewerInstalled"));
  EXPECT_TRUE(window->prefs()->MessageCHMshown);
  EXPECT_FALSE(window->prefs()->CHMviewerPresent);

  // MessageCHMshown is now true, so the second help opens the page without asking again.
  trigger("hlpFullHelp");
  EXPECT_EQ(requests.size(), 1u) << "asked a second time";
  EXPECT_EQ(started.size(), 2u);

  // The answer reaches the settings file at the closing.
  window->close();
  const MySettings::Document saved = readIni();
  // The defaults are chosen opposite to the expected values, so a key missing from the file fails
  // the check instead of passing.
  EXPECT_EQ(saved.value("MessageCHMshown", false), true);
  EXPECT_EQ(saved.value("CHMviewerPresent", true), false);
}

// A newcomer's Return on the viewer question answers No: the help opens as
// pages in the web browser, not as a help file a stock desktop cannot show.
TEST_F(HelpWindowTest, ReturnOnTheViewerQuestionAnswersNo) {
  const ProgramFolder folder(QStringLiteral("calc"),
                             {QStringLiteral("EN/English.chm"), QStringLiteral("EN/index.html")});
  writeSettings();
  open();
  window->show();
  // A real QMessageBox replaces the queue, so Return goes through Qt's default button rather than
  // a scripted answer.
  MessageDialogBackend::setForTesting(&MessageDialogBackend::showWithQMessageBox);
  QString asked;
  TestSupport::whenModalShown<QMessageBox>([&](QMessageBox* box) {
    asked = box->text();
    // Return is sent to the focused button when there is one, otherwise to the box itself.
    QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, Qt::Key_Return);
  });
  trigger("hlpFullHelp");
  EXPECT_EQ(asked, ShowHelp::kCHMViewerLikeKchmviewerInstalled(QStringLiteral("en")));
  // Both the help file and the page exist here, so getting the page shows No was chosen rather
  // than a fallback for a missing file.
  EXPECT_EQ(started, std::vector<QStringList>{opener(folder.help(QStringLiteral("EN/index.html")))});
  EXPECT_TRUE(window->prefs()->MessageCHMshown);
  EXPECT_FALSE(window->prefs()->CHMviewerPresent);
  EXPECT_FALSE(isChecked("SettingsCHMViewerInstalled"));
}

// The boxes' button is the language's own word for OK where Qt's dialogs
// use one: "Aceptar" in Spanish.
TEST_F(HelpWindowTest, TheBoxesButtonSaysOKInTheLanguagesOwnWord) {
  // The save dialog is cancelled ("Nothing saved."); the open dialog gives
  // a folder, which is named as no hinge file.
  FileDialogBackend::setForTesting([this](const FileDialogRequest& request) {
    // Open returns the config folder, a folder and not a hinge file; Save returns an empty
    // optional, a cancel. Each action therefore ends in exactly one box.
    return request.mode == FileDialogRequest::Mode::Open ? std::optional<QString>(configDir.path())
                                                         : std::optional<QString>();
  });
  // Only Spanish expects a word other than "OK".
  const struct {
    const char* language;
    const char* ok;
  } cases[] = {{"en", "OK"}, {"nl", "OK"}, {"de", "OK"}, {"fr", "OK"}, {"es", "Aceptar"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    writeSettings([&](MySettings::Document& doc) { doc["Language"] = c.language; });
    // The window is restarted so the new Language is read from the settings file.
    restart();
    requests.clear();
    trigger("HelpAbout");
    trigger("FileSaveConfig");
    trigger("FileLoadConfig");
    // Three boxes: the about box, "Nothing saved." and the refused folder.
    ASSERT_EQ(requests.size(), 3u);
    for (const MessageDialogRequest& box : requests) {
      EXPECT_EQ(box.actionCaption, QString::fromUtf8(c.ok)) << box.message.toStdString();
    }
  }
}

// The question and its two buttons speak the language of the help; the
// first button still means that a viewer is installed.
TEST_F(HelpWindowTest, TheViewerQuestionsButtonsSpeakTheLanguage) {
  // Italian expects the English captions; every case answers with the first button, Yes.
  const struct {
    const char* language;
    const char* yes;
    const char* no;
  } cases[] = {{"en", "Yes", "No"},  {"nl", "Ja", "Nee"},     {"de", "Ja", "Nein"},
               {"fr", "Oui", "Non"}, {"es", "S\u00ed", "No"}, {"it", "Yes", "No"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const QString lang = QString::fromLatin1(c.language);
    writeSettings([&](MySettings::Document& doc) { doc["Language"] = c.language; });
    restart();
    requests.clear();
    answers.push_back(MessageDialogAnswer::ActionButton);
    trigger("hlpFullHelp");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].message, ShowHelp::kCHMViewerLikeKchmviewerInstalled(lang));
    EXPECT_EQ(requests[0].actionCaption, QString::fromUtf8(c.yes));
    EXPECT_EQ(requests[0].secondCaption, QString::fromUtf8(c.no));
    // Each pass writes fresh settings and restarts, so every language asks the question once and
    // Yes sets the preference again.
    EXPECT_TRUE(window->prefs()->CHMviewerPresent);
    EXPECT_TRUE(isChecked("SettingsCHMViewerInstalled"));
  }
}

TEST_F(HelpWindowTest, DutchGivesTheDutchHelpEveryOtherLanguageTheEnglish) {
  // The empty code and unlisted codes also give EN; only "nl" gives NL.
  for (const char* code : {"en", "de", "fr", "es", "", "pt"})
    EXPECT_EQ(ShowHelp::HelpFolderName(QString::fromLatin1(code)), QStringLiteral("EN")) << code;
  EXPECT_EQ(ShowHelp::HelpFolderName(QStringLiteral("nl")), QStringLiteral("NL"));
  EXPECT_EQ(ShowHelp::HelpFileName(QStringLiteral("nl")), QStringLiteral("Nederlands.chm"));
  EXPECT_EQ(ShowHelp::HelpFileName(QStringLiteral("de")), QStringLiteral("English.chm"));

  writeSettings([](MySettings::Document& doc) {
    doc["Language"] = "de";
    // The question counts as already answered, and no viewer is recorded, so the page opens
    // without a box.
    doc["MessageCHMshown"] = true;
  });
  open();
  trigger("hlpFullHelp");
  // Switching to Dutch takes effect at once.
  trigger("SettingsDutch");
  trigger("hlpFullHelp");
  // German gives the English page, then the Dutch page once the language is switched.
  EXPECT_EQ(started, (std::vector<QStringList>{opener(kEnglishPage), opener(kDutchPage)}));
  EXPECT_TRUE(requests.empty());
}

TEST_F(HelpWindowTest, AProgramFolderWithBlanksHyphensQuotesAndHashesOpensAsOneArgument) {
  // The name holds blanks, a hyphen, single and double quotes and a hash; the expected lists below
  // require the full path as one argument.
  ProgramFolder folder(QStringLiteral("my calc-2 'it''s' \"#1\""), {"EN/index.html", "EN/English.chm"});
  writeSettings([](MySettings::Document& doc) {
    doc["MessageCHMshown"] = true;
    doc["CHMviewerPresent"] = true;
  });
  open();
  EXPECT_TRUE(isChecked("SettingsCHMViewerInstalled"));
  trigger("hlpFullHelp");
  // Unticking the item clears CHMviewerPresent, so the second help opens index.html instead of
  // English.chm.
  trigger("SettingsCHMViewerInstalled");  // no viewer after all
  trigger("hlpFullHelp");
  EXPECT_EQ(started, (std::vector<QStringList>{opener(folder.help(QStringLiteral("EN/English.chm"))),
                                               opener(folder.help(QStringLiteral("EN/index.html")))}));
  EXPECT_TRUE(requests.empty());
  EXPECT_FALSE(window->prefs()->CHMviewerPresent);
}

TEST_F(HelpWindowTest, YesOpensTheHelpFileAndASwitchBeforeTheFirstHelpDoesNotSkipTheQuestion) {
  ProgramFolder folder(QStringLiteral("calc"), {"EN/index.html", "EN/English.chm"});
  writeSettings();
  open();
  // Ticking the item before any help does not set MessageCHMshown, so the question still appears
  // below.
  trigger("SettingsCHMViewerInstalled");
  EXPECT_TRUE(isChecked("SettingsCHMViewerInstalled"));
  answers.push_back(MessageDialogAnswer::SecondButton);  // "No"
  trigger("hlpFullHelp");
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_FALSE(isChecked("SettingsCHMViewerInstalled"));
  EXPECT_EQ(started.back(), opener(folder.help(QStringLiteral("EN/index.html"))));

  // A new home, and "Yes": the help file opens in the same action.
  restart();
  answers.push_back(MessageDialogAnswer::ActionButton);
  trigger("hlpFullHelp");
  // requests is not cleared by restart, so 2 means exactly one new question.
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_TRUE(isChecked("SettingsCHMViewerInstalled"));
  EXPECT_TRUE(window->prefs()->CHMviewerPresent);
  EXPECT_EQ(started.back(), opener(folder.help(QStringLiteral("EN/English.chm"))));
}

TEST_F(HelpWindowTest, AMissingHelpFileFallsBackToThePageAndAMissingPageIsNamed) {
  // No help file exists, yet a viewer is recorded: the page is opened as a fallback.
  ProgramFolder folder(QStringLiteral("calc"), {"EN/index.html"});
  writeSettings([](MySettings::Document& doc) {
    doc["MessageCHMshown"] = true;
    doc["CHMviewerPresent"] = true;
  });
  open();
  trigger("hlpFullHelp");
  EXPECT_EQ(started, std::vector<QStringList>{opener(folder.help(QStringLiteral("EN/index.html")))});

  QFile::remove(folder.help(QStringLiteral("EN/index.html")));
  // A folder now stands at the page's path; the expected caution shows that a folder there does
  // not count as the page.
  QDir().mkpath(folder.help(QStringLiteral("EN/index.html")));  // a folder where the page belongs
  trigger("hlpFullHelp");
  // Nothing new is started when the page is missing; only the caution follows.
  EXPECT_EQ(started.size(), 1u);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].message,
            ShowHelp::kHelpPageMissing(QStringLiteral("en")).arg(folder.help(QStringLiteral("EN/index.html"))));
  EXPECT_EQ(requests[0].iconKind, 1);  // caution
}

TEST_F(HelpWindowTest, AnOpenerThatFailsIsNamedInACaution) {
  writeSettings([](MySettings::Document& doc) { doc["MessageCHMshown"] = true; });
  open();
  // The fixture's starter calls onFailure for local paths while this is false.
  fileOpenerWorks = false;
  trigger("hlpFullHelp");
  ASSERT_EQ(requests.size(), 1u);
  // The caution names the exact path that was handed to the opener.
  EXPECT_EQ(requests[0].message, QStringLiteral("The desktop could not open:\n") + kEnglishPage);
  EXPECT_EQ(requests[0].iconKind, 1);
}

// ---- about box ----

TEST_F(HelpWindowTest, TheAboutBoxHasItsSevenLinesInEnglishAndInDutch) {
  writeSettings();
  open();
  trigger("HelpAbout");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].message, QStringLiteral("Orvalin\n"
                                                "Version : 2.2.0 \n"
                                                "Release Date: 2024-07-23\n"
                                                "Copyright: \u00A9 2020-2024 Orvalin Engineering\n"
                                                "\n"
                                                "Homepage: https://www.orvalin.example/\n"
                                                "Email: info@orvalin.example\n"));
  EXPECT_EQ(requests[0].iconKind, 0);  // note
  EXPECT_EQ(requests[0].actionCaption, QStringLiteral("OK"));
  EXPECT_FALSE(requests[0].secondVisible);

  // Switching to Dutch changes the about box at once, without a restart.
  trigger("SettingsDutch");
  trigger("HelpAbout");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].message, QStringLiteral("Orvalin\n"
                                                "Versie: 2.2.0 \n"
                                                "Uitgiftedatum: 2024-07-23\n"
                                                "Auteursrecht: \u00A9 2020-2024 Orvalin Engineering\n"
                                                "\n"
                                                "Website: https://www.orvalin.example/\n"
                                                "Email: info@orvalin.example\n"));
}

// Poses as a machine in another time zone for the life of the object.
class ScopedTimeZone {
 public:
  // Both the old value and whether TZ was set are kept, since an empty TZ and an unset TZ are
  // different.
  explicit ScopedTimeZone(const char* zone) : previous_(qgetenv("TZ")), hadPrevious_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zone);
    // tzset makes the C library reread TZ before any local time is computed.
    tzset();
  }
  ~ScopedTimeZone() {
    // Restores the earlier TZ, or removes it if there was none, so later tests see the machine's
    // own zone.
    if (hadPrevious_)
      qputenv("TZ", previous_);
    else
      qunsetenv("TZ");
    tzset();
  }

 private:
  QByteArray previous_;
  bool hadPrevious_;
};

TEST(AboutBoxDate, TheReleaseDateIsTheReleaseDayFromUtcMinus12ToPlus11) {
  // The Etc/GMT names use inverted signs, so Etc/GMT+12 is UTC-12; the day stays the same from
  // UTC-12 to UTC+11 and moves one day later at UTC+12 and UTC+14.
  const struct {
    const char* zone;
    const char* date;
  } cases[] = {
      {"UTC", "2024-07-23"},
      {"Etc/GMT+12", "2024-07-23"},          // UTC-12
      {"Etc/GMT-11", "2024-07-23"},          // UTC+11
      {"Etc/GMT-12", "2024-07-24"},          // UTC+12
      {"Pacific/Kiritimati", "2024-07-24"},  // UTC+14
  };
  for (const auto& c : cases) {
    ScopedTimeZone zone(c.zone);
    // Both the build time and the about text must follow the zone.
    EXPECT_EQ(App::BuildDateTime().date().toString(QStringLiteral("yyyy-MM-dd")), QString::fromLatin1(c.date))
        << c.zone;
    EXPECT_TRUE(OrvalinMain::AboutText(QStringLiteral("en"))
                    .contains(QStringLiteral("\nRelease Date: ") + QString::fromLatin1(c.date) + QLatin1Char('\n')))
        << c.zone;
  }
}

// ---- web, donate and mail ----

TEST_F(HelpWindowTest, WebsiteTheWebIconAndDonateOpenTheMakersPages) {
  writeSettings();
  open();
  trigger("HelpWebsite");
  // A click at a point inside the web icon must open the same address as the menu item.
  QTest::mouseClick(window->cnvWeb, Qt::LeftButton, {}, QPoint(3, 12));
  trigger("HelpDonate");
  EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(QStringLiteral("https://www.orvalin.example/")),
                                       QUrl(QStringLiteral("https://www.orvalin.example/")),
                                       QUrl(QStringLiteral("https://www.orvalin.example/donate"))}));
  EXPECT_TRUE(requests.empty());
}

TEST_F(HelpWindowTest, TheMailItemAndTheMailIconStartTheSameMail) {
  writeSettings();
  open();
  trigger("HelpMail");
  QTest::mouseClick(window->cnvMail, Qt::LeftButton, {}, QPoint(15, 0));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], opened[1]);
  EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(opened[0].path(), QStringLiteral("info@orvalin.example"));
  // FullyDecoded lets the subject be compared with its blanks and hyphen unescaped.
  EXPECT_TRUE(opened[0].toString(QUrl::FullyDecoded).contains(QStringLiteral("subject=Orvalin - 2.2.0 ")));
}

TEST_F(HelpWindowTest, ThePointerBecomesAPointingHandOverEitherIcon) {
  writeSettings();
  open();
  for (PictureCanvas* icon : {window->cnvWeb, window->cnvMail}) {
    // The local, scene and global positions are all the same point, and the event goes straight to
    // the icon, so no real pointer is needed.
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QApplication::sendEvent(icon, &enter);
    EXPECT_EQ(icon->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(icon, &leave);
    // Leaving the icon must put the arrow back.
    EXPECT_EQ(icon->cursor().shape(), Qt::ArrowCursor);
  }
}

TEST_F(HelpWindowTest, AWebPageTheDesktopCannotOpenIsNamedAndOnlyWebAddressesAreHandedOver) {
  writeSettings();
  open();
  // While this is false, any argument not starting with '/' makes the starter call onFailure.
  webOpenerWorks = false;
  trigger("HelpDonate");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].message, QStringLiteral("The desktop could not open:\nhttps://www.orvalin.example/donate"));
  EXPECT_EQ(requests[0].iconKind, 1);

  opened.clear();
  webOpenerWorks = true;
  // Other schemes, a plain path, the empty string, an https address without a host and ftp are
  // each refused with one caution and never reach the opener.
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "mailto:someone@else.example",
                              "/usr/bin/xterm", "", "https://", "ftp://www.orvalin.example/"}) {
    requests.clear();
    EXPECT_FALSE(Globals::OpenWebPage(QString::fromLatin1(refused), QStringLiteral("en"))) << refused;
    // Refused at once, with the same caution.
    ASSERT_EQ(requests.size(), 1u) << refused;
    EXPECT_EQ(requests[0].message, Globals::kCouldNotOpen(QStringLiteral("en")).arg(QString::fromLatin1(refused)));
  }
  EXPECT_TRUE(opened.empty());
  requests.clear();
  // An upper-case scheme is still accepted as a web address.
  EXPECT_TRUE(Globals::OpenWebPage(QStringLiteral("HTTPS://www.orvalin.example/en/download"), QStringLiteral("en")));
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(requests.empty());
}

// The desktop's opener is a real program here: a stand-in "xdg-open" first
// on the PATH, which notes what it was given and ends as the test says. The
// web site, the donate page, the mail link and the download page of the
// release check all go through it, like the local help, and an opener that
// ends with a failure (no browser, no mail program) is named in the same
// caution, in the language of the windows.
TEST_F(HelpWindowTest, EveryLinkWhoseOpenerFailsIsNamedInACaution) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  const QString notes = bin.filePath(QStringLiteral("opened.txt"));
  const QString exitCode = bin.filePath(QStringLiteral("exit-code"));
  // The script appends its first argument as one line to the notes file, then exits with the
  // number stored in the exit-code file.
  TestSupport::writeBytes(bin.filePath(QStringLiteral("xdg-open")), "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" +
                                                                        notes.toLocal8Bit() + "\"\nexit \"$(cat \"" +
                                                                        exitCode.toLocal8Bit() + "\")\"\n");
  // Owner execute permission is needed for the shell to run the script from PATH.
  ASSERT_TRUE(QFile::setPermissions(bin.filePath(QStringLiteral("xdg-open")),
                                    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  const QByteArray previousPath = qgetenv("PATH");
  // Prepending puts this script ahead of any xdg-open already installed.
  qputenv("PATH", bin.path().toLocal8Bit() + ":" + previousPath);
  // An empty starter makes the opener start the program found on PATH.
  LocalFileOpener::setStarterForTesting({});  // the real opener

  // The server answers with a version newer than 2.2.0, so the release check offers the download
  // page.
  localservers::HttpServer server(localservers::httpResponse(200, "9.9.9"));
  UpdateCheck::setAddressForTesting(server.url());
  writeSettings([](MySettings::Document& doc) { doc["Language"] = "de"; });
  open();
  const QString lang = QStringLiteral("de");
  const QString mail = QStringLiteral("mailto:info@orvalin.example");
  const struct {
    const char* name;
    std::function<void()> act;
    QString shown;  // what the caution names; the opener gets it, or a link that begins with it
  } links[] = {
      {"Website", [&] { trigger("HelpWebsite"); }, OrvalinMain::kWebAddress(lang)},
      {"web icon", [&] { QTest::mouseClick(window->cnvWeb, Qt::LeftButton, {}, QPoint(3, 12)); },
       OrvalinMain::kWebAddress(lang)},
      {"Donate", [&] { trigger("HelpDonate"); }, OrvalinMain::kDonateAddress(lang)},
      {"Mail", [&] { trigger("HelpMail"); }, mail},
      {"mail icon", [&] { QTest::mouseClick(window->cnvMail, Qt::LeftButton, {}, QPoint(3, 3)); }, mail},
      {"download page",
       [&] {
         answers.push_back(MessageDialogAnswer::ActionButton);  // "Go to the download page?" OK
         trigger("HelpCheckforUpdate");
         // The release check answers asynchronously, so the test waits for its question.
         ASSERT_TRUE(waitFor([&] { return !requests.empty(); }));
         EXPECT_EQ(requests[0].message, OrvalinMain::kNewVersionGoToTheDownloadPage(lang));
         requests.erase(requests.begin());  // the opener's caution may follow it at once
       },
       QStringLiteral("https://www.orvalin.example/en/download")},
  };
  // All links are run with exit status 4 first, then with 0.
  for (const char* code : {"4", "0"}) {
    for (const auto& link : links) {
      SCOPED_TRACE(std::string(link.name) + " exit " + code);
      // The status is written before each action because the script reads it only when it exits.
      TestSupport::writeBytes(exitCode, code);
      // Removing the notes means the wait below sees only what this action started.
      QFile::remove(notes);
      requests.clear();
      link.act();
      // The trailing newline written by printf shows the script ran to its exit.
      ASSERT_TRUE(waitFor([&] { return TestSupport::readBytes(notes).endsWith('\n'); }))
          << "the opener was not started";
      const QString given = QString::fromUtf8(TestSupport::readBytes(notes)).trimmed();
      // startsWith because the mail link carries a subject after the address.
      EXPECT_TRUE(given.startsWith(link.shown)) << given.toStdString();
      if (QByteArray(code) == "0") {
        // After a successful open the test waits 100 ms so a late caution would still be caught.
        QTest::qWait(100);
        EXPECT_TRUE(requests.empty());
        continue;
      }
      ASSERT_TRUE(waitFor([&] { return !requests.empty(); }));
      ASSERT_EQ(requests.size(), 1u);
      EXPECT_EQ(requests[0].message, Globals::kCouldNotOpen(lang).arg(link.shown));
      EXPECT_EQ(requests[0].iconKind, 1);  // caution
      EXPECT_EQ(requests[0].actionCaption, QStringLiteral("OK"));
      EXPECT_FALSE(requests[0].secondVisible);
    }
  }
  qputenv("PATH", previousPath);
}

}  // namespace
}  // namespace helpwindow

namespace helpwindow {
namespace {

TEST_F(HelpWindowTest, ALauncherWithoutItsFolderOpensNothingFromTheCurrentFolder) {
  // A page of that name in the folder the program was started from is not
  // the help.
  QTemporaryDir cwd;
  TestSupport::writeBytes(cwd.filePath(QStringLiteral("index.html")), "<html>not the help</html>");
  const QString previous = QDir::currentPath();
  // The current folder now holds a page named index.html that is not the help.
  ASSERT_TRUE(QDir::setCurrent(cwd.path()));
  writeSettings([](MySettings::Document& doc) { doc["MessageCHMshown"] = true; });
  open();
  // A ShowHelp whose folder was never set must not resolve the bare file name against the current
  // folder.
  ShowHelp launcher;  // its folder was never set
  launcher.Show();
  // The old current folder is restored before the checks, so a failing check cannot leave it
  // changed.
  QDir::setCurrent(previous);
  EXPECT_TRUE(started.empty());
  ASSERT_EQ(requests.size(), 1u);
  // The caution names the bare "index.html", and nothing was started.
  EXPECT_EQ(requests[0].message, ShowHelp::kHelpPageMissing(QStringLiteral("en")).arg(QStringLiteral("index.html")));
}

}  // namespace
}  // namespace helpwindow
