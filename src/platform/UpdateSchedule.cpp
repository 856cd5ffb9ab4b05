#include "platform/UpdateSchedule.h"

#include <cmath>

namespace UpdateSchedule {

CalendarInterval Interval(const QDate& from, const QDate& to) {
  CalendarInterval interval;
  if (!from.isValid() || !to.isValid() || to < from) return interval;
  qint64 months = (qint64{to.year()} - from.year()) * 12 + (to.month() - from.month());
  // The last month is complete only once its day has been reached; a day
  // beyond the end of a shorter month counts as reached at that month's end.
  QDate anchor = from.addMonths(static_cast<int>(months));
  if (anchor > to) {
    --months;
    anchor = from.addMonths(static_cast<int>(months));
  }
  interval.years = months / 12;
  interval.months = months % 12;
  interval.days = anchor.daysTo(to);
  return interval;
}

qint64 DayCount(const QDate& from, const QDate& to) {
  const CalendarInterval i = Interval(from, to);
  const double days = static_cast<double>(i.years) * 365.25 + static_cast<double>(i.months) * 30.5 +
                      static_cast<double>(i.days);
  return static_cast<qint64>(std::floor(days + 0.5));
}

QDate ParseStoredDate(const QString& text) { return QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd")); }

QString DateText(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

bool IsDue(const QString& storedDate, qint64 period, const QDate& today) {
  if (IsNever(period)) return false;
  const QDate last = ParseStoredDate(storedDate);
  if (!last.isValid() || last > today) return true;
  return DayCount(last, today) > period;
}

}  // namespace UpdateSchedule
