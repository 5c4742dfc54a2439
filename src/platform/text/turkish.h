#pragma once
// Turkish letter rules: upper-casing of people's names and texts, and the case-insensitive
// collation that text keys sort and compare in.
#include <QString>
#include <QStringView>

namespace text {

// Turkish upper-casing: i -> İ, ı -> I, ç ğ ö ş ü -> Ç Ğ Ö Ş Ü, a-z -> A-Z.
QString TurkishUpper(const QString& text);
// Turkish lower-casing: I -> ı, İ -> i.
QString TurkishLower(const QString& text);

// The lower case of an answer mark, as the marked strings keep wrong and cancelled marks: the
// plain rule (I -> i, Ş -> ş), and İ -> i as well, which Unicode's simple mapping leaves as it is.
// A character without a lower case stays.
QChar LowerMark(QChar mark);

// Collation of text values: Turkish alphabet order (A B C Ç D E F G Ğ H I İ J ... O Ö P R S Ş T U
// Ü V Y Z), case-insensitive by the Turkish rule; blanks, signs and digits before letters.
// Returns <0, 0, >0.
int TurkishCompare(QStringView a, QStringView b);
inline bool TurkishEqual(QStringView a, QStringView b) { return TurkishCompare(a, b) == 0; }

// Key for sorting many values fast: TurkishCompare(a, b) has the sign of
// CollationKey(a).compare(CollationKey(b)) (plain code-unit compare of the keys).
QString CollationKey(QStringView text);

}  // namespace text
