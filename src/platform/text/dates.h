#pragma once
// The short date text of the system: dd.MM.yyyy, read day first.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace text {

QString KisaTarih(const QDate& date);          // "05.03.2009"; "" for an invalid date
QString KisaTarih(const QDateTime& dateTime);  // the date part only

// Day-first date: d.M.yyyy or dd.MM.yyyy, also with "/" or "-", two-digit years 00-29 as 20xx
// and 30-99 as 19xx, an optional time after a blank. nullopt when it is no valid date.
std::optional<QDateTime> ReadDate(const QString& text);

}  // namespace text
