#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

// When the release check is due. Widget- and network-free so that the rules
// can be tested on their own.
namespace UpdateSchedule {

// The stored periods that have a menu item, in days.
constexpr qint64 kPeriodWeekly = 7;
constexpr qint64 kPeriodMonthly = 30;
// Stored for "Never"; the menu keeps -1 for it.
constexpr qint64 kPeriodNever = 99999;
constexpr qint64 kMenuPeriodNever = -1;

// A stored period that means "never check": none left (<= 0) or at least the
// stored value of Never. The Never check mark and the schedule both use it.
inline bool IsNever(qint64 period) { return period <= 0 || period >= kPeriodNever; }

// Whole years, months and days from `from` to `to` (from <= to): the months
// are counted as long as the day of the month has been reached again, the
// rest are days. 2024-01-31 -> 2024-03-01 is 1 month and 1 day (from the
// clamped 2024-02-29).
struct CalendarInterval {
  qint64 years = 0;
  qint64 months = 0;
  qint64 days = 0;
};
CalendarInterval Interval(const QDate& from, const QDate& to);

// years x 365.25 + months x 30.5 + days, rounded half up.
qint64 DayCount(const QDate& from, const QDate& to);

// The stored date as written in the settings ("yyyy-MM-dd"); invalid when it
// cannot be read.
QDate ParseStoredDate(const QString& text);
QString DateText(const QDate& date);

// Whether the opening checks for a release: never for a Never period;
// otherwise when the day count since the stored date exceeds the period, and
// also when the stored date cannot be read or lies after today (either would
// otherwise stop the checks for good).
bool IsDue(const QString& storedDate, qint64 period, const QDate& today);

}  // namespace UpdateSchedule
