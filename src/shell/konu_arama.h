#pragma once
// Topic lookups of the topic-entry windows, between a topic code and its name in the topic lists
// `Konular` (SBS) and `KonularY` (YGS) of ygs.mdb. Each call opens its own connection to the
// database file and closes it before it returns; every failure gives "".
#include <QString>

namespace shell {

// The name (E_GrAd, as stored, blanks and all) of the row whose E_GrNo is `kod`; "" when there is
// none, the name is empty, or the list or database cannot be read. `bayrak` is not used.
QString KonuAdiBul(const QString& ygsYolu, const QString& tablo, const QString& kod, bool bayrak = false);

// The code of the first row whose E_GrAd equals `ad` in the Turkish case-insensitive collation;
// "" when there is none or `ad` is empty.
QString KonuKoduBul(const QString& ygsYolu, const QString& tablo, const QString& ad);

}  // namespace shell
