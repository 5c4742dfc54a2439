/*
 * Formats dates as zero-padded day.month.year text and reads day-first text back, a pattern
 * checking the shape and Qt's date and time types the values.
 */
#include "platform/text/dates.h"

#include <QRegularExpression>

namespace text {

QString KisaTarih(const QDate& date) {
  if (!date.isValid()) return QString();
  return QStringLiteral("%1.%2.%3")
      .arg(date.day(), 2, 10, QLatin1Char('0'))
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString KisaTarih(const QDateTime& dateTime) {
  return dateTime.isValid() ? KisaTarih(dateTime.date()) : QString();
}

std::optional<QDateTime> ReadDate(const QString& text) {
  // The back-reference \2 demands the same separator twice, so "5.3/2009" is refused.
  static const QRegularExpression pattern(QStringLiteral(
      R"(^([0-9]{1,2})([./-])([0-9]{1,2})\2([0-9]{2}|[0-9]{4})(?:\s+([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?$)"));
  const QRegularExpressionMatch m = pattern.match(text.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  const int day = m.captured(1).toInt();
  const int month = m.captured(3).toInt();
  int year = m.captured(4).toInt();
  // Widens only two typed digits: 29 gives 2029, 30 gives 1930.
  if (m.captured(4).size() == 2) year += year < 30 ? 2000 : 1900;
  const QDate date(year, month, day);
  // Stops dates the pattern lets through, such as 31.02.2009.
  if (!date.isValid()) return std::nullopt;
  QTime time(0, 0);
  if (m.hasCaptured(5)) {
    time = QTime(m.captured(5).toInt(), m.captured(6).toInt(),
                 m.hasCaptured(7) ? m.captured(7).toInt() : 0);
    // Likewise 25:00 fits the pattern but is no time.
    if (!time.isValid()) return std::nullopt;
  }
  return QDateTime(date, time);
}

}  // namespace text
