// A program that links the core library alone, without any widget library:
// it only builds when nothing in the core reaches for a widget, the display
// or the desktop. It exercises one piece of every part and reports a wrong
// answer through its exit status.
#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>

#include "core/DesignReport.h"
#include "core/Globals.h"
#include "core/HingeFile.h"
#include "core/MaterialListStore.h"
#include "core/MyMessageBox.h"
#include "core/MySettings.h"
#include "core/RWfiles.h"
#include "materials/MaterialList.h"
#include "model/ResultDisplay.h"
#include "model/Units.h"
#include "model/theHinge.h"
#include "platform/NumberFormat.h"
#include "platform/RtfWriter.h"
#include "platform/SystemLog.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int faults = 0;
  // Each failed check prints its label to stderr and adds one to faults; the checks go on after a
  // failure, so one run reports every wrong answer.
  auto expect = [&faults](bool ok, const char* what) {
    if (!ok) {
      std::fprintf(stderr, "core check failed: %s\n", what);
      ++faults;
    }
  };

  // Without the window layer a message is dismissed, not shown.
  MyMessageBox box;
  // With no window layer the box can only dismiss the message, so any answer but "Yes" passes.
  expect(box.ShowMsg(QStringLiteral("?"), QStringLiteral("NoteIcon"), QStringLiteral("OK"), true, QString()) !=
             QLatin1String("Yes"),
         "a message without a desktop is dismissed");

  theHinge hinge;
  // Constructor runs before the query, and the check expects the hinge it sets up to stay within
  // the WebTooThick limit.
  hinge.Constructor();
  expect(!hinge.WebTooThick(), "the design hinge is within its limits");
  // 2.7127e8 divided by a million is 271.27, shown to one decimal as 271.3; the US English locale
  // fixes the decimal point whatever the machine's locale.
  expect(ResultDisplay::Format(ResultDisplay::Kind::Stress, 2.7127e8, Units::Label(Units::Quantity::Stress, true), true,
                               QLocale(QLocale::English, QLocale::UnitedStates))
                 .text == QLatin1String("271.3"),
         "a stress shows in megapascals");
  expect(NumberFormat::parse(QStringLiteral("0.5")) == 0.5, "number parsing");

  MaterialListStore store;
  QString list = MaterialList::DefaultList();
  store.Begin(list);
  store.CompleteImperial();
  expect(store.Lines.size() > 1 && store.SkippedLines.isEmpty(), "the built-in list is whole");

  MySettings& settings = MySettings::getInstance();
  settings.UpdateSettings();
  expect(settings.DataText().contains(QLatin1String("\"Metric\"")), "the settings document");
  bool refused = false;
  try {
    // The explicit length of 12 keeps the NUL and the "{}" after the nine-character object; the
    // whole document must be refused, not its valid start read.
    MySettings::ParseDocument(QString::fromUtf8("{\"D1\": 7}\0{}", 12));
  } catch (const MySettings::JSONException&) {
    refused = true;
  }
  expect(refused, "a document with a NUL character is refused whole");
  refused = false;
  try {
    // Passing false asks for the other unit system; the exception must name D1 as the key whose
    // converted value does not fit.
    HingeFile::InUnitSystem(HingeFile::Read(QStringLiteral("{\"D1\": 1e307, \"Metric\": true}")), false);
  } catch (const HingeFile::Invalid& invalid) {
    refused = invalid.key() == QLatin1String("D1");
  }
  expect(refused, "a hinge value that does not fit after the unit conversion is refused");
  expect(!DesignReport::CopyrightLine(2024).isEmpty(), "the report text");
  expect(!RtfWriter::Write(StyledText{QStringLiteral("a\n"), {}}, QStringLiteral("Arial")).isEmpty(), "the RTF writer");
  // The empty sink swallows what Handled logs, so the check writes nothing to the system log.
  SystemLog::setSinkForTesting([](int, const char*, const QByteArray&) {});
  // Handled must catch the thrown error and return the fallback 7 with no desktop to report to.
  expect(Globals::Handled<int>(
             QStringLiteral("check"), [](int&) -> int { throw std::runtime_error("x"); }, 7) == 7,
         "an error is handled without a desktop");
  ::RWfiles files;
  // A missing file must come back empty rather than throw.
  expect(files.ReadFile(QStringLiteral("no such file"), QString()).isEmpty(), "file access");
  // Any failed check makes the exit status 1.
  return faults == 0 ? 0 : 1;
}
